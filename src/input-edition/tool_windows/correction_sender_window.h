#pragma once
// The correction sender (role CorrectionSenderWindow): a correction of
// text already shown, applied here and sent to the members on the
// correction port, which never moves in this edition; received ones are
// applied the same way. The controls and the flow are the suite's; this
// window gives them this main window.

#include "input-edition/tool_windows/tool_window.h"
#include "suite/correction/forms/correction_flow.h"
#include "suite/correction/forms/station_screen_steps.h"

#include <array>
#include <memory>

namespace mirelo::input {

class TF_teisei final : public ToolWindow {
public:
    TF_teisei(ui::Application& app, Services& services, Tvesk2e& main);
    ~TF_teisei() override;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void CheckBox1Click();
    void NMUDP1DataReceived(const Bytes& text, const std::string& fromAddress);
    void SendCorrection(const Bytes& oldText, const Bytes& newText);
    void BroadcastCorrection(const Bytes& notice);
    void ApplyCorrection(const Bytes& oldText, const Bytes& newText);

    net::UdpSocket* NMUDP1 = nullptr; // correction port
    ui::Edit* Edit1 = nullptr;        // old text
    ui::Edit* Edit2 = nullptr;        // new text
    ui::Button* Button1 = nullptr;    // "訂正（送信）"
    ui::Button* Button2 = nullptr;    // "ﾃﾛｯﾌﾟ停止"
    ui::CheckBox* CheckBox1 = nullptr; // "訂正箇所をテロップで流す。"
    // RadioButton1 to RadioButton6 and RadioButton7 to RadioButton15.
    std::array<ui::RadioButton*, correction::kPositionCount> PositionButtons{};
    std::array<ui::RadioButton*, correction::kColourCount> ColourButtons{};

    correction::CorrectionFlow& flow() { return *flow_; }
    const correction::CorrectionFlow& flow() const { return *flow_; }

private:
    struct Steps final : correction::StationScreenSteps {
        explicit Steps(TF_teisei& w);
        bool correctionOn() const override;
        void warn(const Bytes& cp932Text) override;
        bool sendToAll() const override;
        Bytes encipherIfOn(const Bytes& text) const override;
        Bytes ownAddress() const override;
        void copyToThisPc(const Bytes& datagram) override;
        void relayToThisPc(const Bytes& text) override;
        bool takesFrom(const std::string& fromAddress) const override;
        bool fromThisPc(const std::string& fromAddress) const override;
        void whileReceived(const std::function<void()>& put) override;
        bool interactive() const override;
        Bytes displayText() const override;
        void resetLineHistory() override;
        bool telopReceptionOff() const override;
        void showTelop(const Bytes& text) override;
        void stopTelopHereAndAtMembers() override;
        void logLine(const Bytes& cp932Text) override;
        TF_teisei& w_;
    };
    Steps steps_{*this};
    std::unique_ptr<correction::CorrectionFlow> flow_;
};

} // namespace mirelo::input
