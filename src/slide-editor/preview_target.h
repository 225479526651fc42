#pragma once
// The preview as the page engine's target: the preview window's canvas and
// background holder, the erase colour kept as the colour of a hidden box of
// the editor, the preview window's place and size, the player on the
// preview, and the editor's video controls and guide switch.

#include "platform/app/services.h"
#include "suite/slides/slide_engine.h"

namespace mirelo::slide_editor {

class Tvesk2e;
class TF_slide_editer;

class PreviewTarget final : public slides::SlideTarget {
public:
    PreviewTarget(Tvesk2e& preview, TF_slide_editer& editor, app::Services& services)
        : preview_(preview), editor_(editor), services_(services)
    {
    }

    ui::Bitmap& displayImage() override;
    ui::Rect shownArea() const override;
    ui::Color displayColour() const override;
    void setDisplayColour(ui::Color colour) override;
    const ui::Bitmap& backgroundPicture() const override;
    void takeBackgroundPicture(const ui::Bitmap& picture) override;
    void nameBackgroundPicture(const std::string&) override {}
    void showLinePicture(const ui::Bitmap&) override {}
    settings::ScreenArea screenArea() const override;
    int screenWidth() const override;
    int screenHeight() const override;
    void placeWindow(const slides::WindowPlace& place) override;
    media::MediaPlayer& player() override;
    bool playShowsFrameOnly() const override;
    bool parksStoppedVideo() const override { return false; }
    bool missingVideoNoticeOn() const override;
    void markVideoOperation(slides::VideoMark mark) override;
    void markPausePage(bool pause) override;
    void showVideoName(const std::string& cp932Name) override;
    void markVideoLoaded(bool loaded) override;
    std::optional<std::filesystem::path> pageFile(std::string_view cp932Name) const override;
    ui::PictureLoad loadPicture(ui::Bitmap& into, const std::filesystem::path& file) override;
    bool commaMessagesOn() const override;
    void showMessage(const std::string& cp932) override;
    void showWarningBox(const std::string& cp932) override;

private:
    Tvesk2e& preview_;
    TF_slide_editer& editor_;
    app::Services& services_;
};

} // namespace mirelo::slide_editor
