/*
 * Runs the steps for leaving a group or searching it again, in an order that releases the partner
 * before the member table is cleared.
 */
#include "suite/lan/forms/membership_steps.h"

namespace mirelo::lan::forms {

void MembershipSteps::releasePartner()
{
    view_.setFixedPartner(false);
    station_.cancelPartner();
    view_.showCaptionsWithoutPartner();
}

void MembershipSteps::searchAgain()
{
    if (!view_.ownAddressValid())
        return;
    releasePartner();
    // Lifts the hold that leaveGroup sets, before the search below.
    view_.setFixedMember(false);
    station_.members().clear();
    view_.searchMembers();
}

void MembershipSteps::changeGroup()
{
    // No search follows when leaveChannel stopped for want of an own address.
    if (leaveChannel())
        view_.searchMembers();
}

bool MembershipSteps::leaveChannel()
{
    if (!view_.ownAddressValid())
        return false;
    releasePartner();
    station_.sendLeave();
    view_.setFixedMember(false);
    station_.members().clear();
    return true;
}

void MembershipSteps::leaveGroup()
{
    releasePartner();
    view_.setFixedMember(true);
    station_.sendLeave();
    station_.members().clear();
}

} // namespace mirelo::lan::forms
