#pragma once
// The main window's caption screen as the page engine's target: the display
// image with its background holders and display box colour, the window's
// place and size, the player, the program folder's files and the boxes.
// The windows that draw pages on it (the slide window, the result sheet)
// add what is theirs: the line picture's preview and the video controls.

#include "platform/app/services.h"
#include "suite/slides/slide_engine.h"

namespace mirelo::display {

class Tvesk2e;

class MainScreenTarget : public slides::SlideTarget {
public:
    MainScreenTarget(Tvesk2e& main, app::Services& services) : main_(main), services_(services) {}

    ui::Bitmap& displayImage() override;
    ui::Rect shownArea() const override;
    ui::Color displayColour() const override;
    void setDisplayColour(ui::Color colour) override;
    const ui::Bitmap& backgroundPicture() const override;
    void takeBackgroundPicture(const ui::Bitmap& picture) override;
    void nameBackgroundPicture(const std::string& cp932Name) override;
    settings::ScreenArea screenArea() const override;
    int screenWidth() const override;
    int screenHeight() const override;
    void placeWindow(const slides::WindowPlace& place) override;
    media::MediaPlayer& player() override;
    bool parksStoppedVideo() const override { return true; }
    std::optional<std::filesystem::path> pageFile(std::string_view cp932Name) const override;
    ui::PictureLoad loadPicture(ui::Bitmap& into, const std::filesystem::path& file) override;
    bool commaMessagesOn() const override;
    void showMessage(const std::string& cp932) override;
    void showWarningBox(const std::string& cp932) override;

protected:
    // The folder a page's files are looked for in.
    virtual std::filesystem::path pageFolder() const;

    Tvesk2e& main_;
    app::Services& services_;
};

} // namespace mirelo::display
