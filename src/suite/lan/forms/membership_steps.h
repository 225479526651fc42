#pragma once
// The steps a main window takes when it searches its members again
// ("メンバーを捜す"), changes its input group, or leaves the group ("お休み"),
// the same in every edition. The station sends; the form is reached through
// a small view over its own controls, so that each edition keeps its
// captions and its own search.

#include "suite/lan/station.h"

namespace mirelo::lan::forms {

class MembershipStepsView {
public:
    virtual ~MembershipStepsView() = default;
    // Whether the own-address box holds an address this PC can be told by.
    virtual bool ownAddressValid() const = 0;
    virtual void setFixedPartner(bool on) = 0; // "ﾊﾟｰﾄﾅｰ固定"
    virtual void setFixedMember(bool on) = 0;  // "ﾒﾝﾊﾞｰ固定"
    // The window captions without the partner's name.
    virtual void showCaptionsWithoutPartner() = 0;
    // The edition's member search.
    virtual void searchMembers() = 0;
};

class MembershipSteps {
public:
    MembershipSteps(Station& station, MembershipStepsView& view) : station_(station), view_(view) {}

    // The first step of every re-join and of leaving: the partner switch
    // off, the partner told, the captions without its name.
    void releasePartner();
    // The members are dropped without a leave notice: the new search
    // registers them again. Nothing without an own address.
    void searchAgain();
    // The old group is told before the table empties; without an own
    // address nothing is sent and the group only takes its new number.
    void changeGroup();
    // Held against every search until a search or a group change.
    void leaveGroup();
    // The first steps of a channel change, on the old channel while the
    // sockets are still on it: the partner released, the members told, the
    // table emptied and open to searches. False, and nothing done, without
    // an own address: this PC can tell nobody it leaves.
    bool leaveChannel();

private:
    Station& station_;
    MembershipStepsView& view_;
};

} // namespace mirelo::lan::forms
