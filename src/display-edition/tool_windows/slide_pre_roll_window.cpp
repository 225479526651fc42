#include "display-edition/tool_windows/slide_pre_roll_window.h"

#include "display-edition/main_window/main_window.h"
#include "suite/slides/slide_file.h"
#include "platform/text/cp932.h"

namespace mirelo::display {

using text::sj;

namespace {

// A file name the pre-roll is saved under must read back in the places
// that keep it in comma-separated lines.
bool nameHoldsComma(const std::string& cp932Name) { return cp932Name.find(',') != std::string::npos; }

} // namespace

ui::FileError TForm3::loadError(const std::filesystem::path& file, const slides::SlideFileRead& r)
{
    return ui::FileError(slides::slideFileReadError(file, r));
}

ui::FileError TForm3::saveError(const std::filesystem::path& file, const std::string& error)
{
    return ui::FileError(sj("ファイル ") + sj(file.string()) + sj(" を作成できません\n") + sj(error));
}

TForm3::TForm3(ui::Application& app, Services& s, Tvesk2e& main)
    : ToolWindow(app, s, main, "Form3", "スライド前ロール (Ctrl+L)"),
      PageEdited(editing_.PageEdited),
      dialogs_(fields_, editing_, s.dialogs, main.OpenDialog1, dialogSteps_, slideWindowDialogTexts()),
      slideSender_(main.LanStation, transferSteps_),
      slideReceiver_(main.LanStation, transferSteps_)
{
    channelCaption_ = sj("スライド前ロール(ctrl+L)");
    createControls();
    createEngineControls();
    createEditingControls();
    createOperationControls();
    createDefaultsControls();
    createRunControls();
    createConversionControls();
    wireRadioFocusReturn();
    fields_.attach(slides::forms::fieldControlsOf(*this));
    editing_.attach(slides::forms::editControlsOf(*this));
    templates_.attach({Edit22, Edit23, Edit25, Edit43});
    connectIndexAndKeys();
    connectOperations();
    connectDefaults();

    Timer1 = ui::Control::create<ui::Timer>(this, "Timer1", 0, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2 = ui::Control::create<ui::Timer>(this, "Timer2", 0, true);
    Timer3 = ui::Control::create<ui::Timer>(this, "Timer3", 0, true);
    connectRun();
    OnClose = [this]() { FormClose(); };
    NMUDP1 = &main_.LanStation.open(PortRole::Slide, [this](const std::string& text, const std::string& from) {
        NMUDP1DataReceived(text, from);
    });
    FormCreate();
}

void TForm3::FormCreate()
{
    // At the main window's corner, as its reset to defaults puts it too.
    keepsItsOwnPlace();
    setLeft(main_.Left());
    setTop(main_.Top());
    setWidth(640);
    setHeight(460);
    // The drawing starts from its defaults.
    LineCarry() = {};

    PageControl1->setActivePage(TabShowSend);
    PageStart = 0;
    PageEnd = 0;
    PageEdited = false;
    TabWalkStep = 0;

    // The first page of a fresh pre-roll, and its one line.
    Edit7->setText(sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,"));
    Edit8->setText(sj("-----１ページ："));
    for (ui::RadioButton* r :
         {RadioButton39, RadioButton18, RadioButton24, RadioButton26, RadioButton28, RadioButton30})
        r->setChecked(true);

    Edit22->setText(",,,,,,,,,,,0,0,,,,");
    Edit23->setText(",,20,,,c,c,,,,");
    Edit25->setText(",,r1,,,c,c,,,,");
    Edit43->setText(",o0,o-20,18,,c,c,,,,");
    Edit24->setText("----");
    Edit19->setText({});

    RichEdit1->setText(",,20,,,c,c,,,,\r\n");
    Edit1->setText("1");
    Edit5->setText({});
    for (ui::RadioButton* r : {RadioButton1, RadioButton6, RadioButton7, RadioButton9, RadioButton21, RadioButton35,
                               RadioButton36, RadioButton32})
        r->setChecked(true);
    Edit2->setText("0");
    Edit3->setText("20");
    Edit4->setText("36");
    Edit17->setText(sj("ＭＳ Ｐゴシック"));

    RichEdit2->setText(slides::slideFileText({Edit7->Text(), RichEdit1->line(0)}));
    // The first shows page 1; the others find nothing to do.
    ShowNextPage();
    ShowNextPage();
    ShowPrevPage();

    // No page video yet.
    OpenedVideoFile().clear();
    VideoRect() = {};
    engine_.VideoRectChanged = false;
    VideoOpen() = false;
    CopiedPageCount = 0;
    RichEdit5->clear();
}


void TForm3::SaveRealTimeSettingsForSlides() { main_.lookSwitch.takeScreenForSlides(); }

bool TForm3::FieldSteps::commaMessagesOn() const { return w_.main_.CheckBox23->Checked(); }

void TForm3::FieldSteps::showMessage(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

int TForm3::pageNumber() const { return text::strToIntDef(Label2->Caption(), 0); }

void TForm3::showPage(const slides::LoadedPage& page, int number)
{
    PageStart = page.span.start;
    PageEnd = page.span.end;
    Label2->setCaption(text::intToStr(number));
    fields_.showPage(page);
}

int TForm3::ShowNextPage()
{
    const std::optional<slides::LoadedPage> page =
        slides::nextPage(slides::forms::MemoSlideLines(*RichEdit2), {PageStart, PageEnd});
    if (!page)
        return 1;
    showPage(*page, pageNumber() + 1);
    return 0;
}

int TForm3::ShowPrevPage()
{
    const std::optional<slides::LoadedPage> page =
        slides::previousPage(slides::forms::MemoSlideLines(*RichEdit2), {PageStart, PageEnd});
    if (!page)
        return 1;
    showPage(*page, pageNumber() - 1);
    return 0;
}

void TForm3::StorePage()
{
    slides::forms::MemoSlideLines buffer(*RichEdit2);
    const slides::PageSpan stored = slides::storePage(buffer, {PageStart, PageEnd}, Edit7->Text(), RichEdit1->lines());
    PageStart = stored.start;
    PageEnd = stored.end;
}

void TForm3::Button3Click()
{
    // Read whole before anything changes: a file that cannot be read
    // leaves the pre-roll the window holds.
    const std::optional<ChosenFile> chosen =
        openAndRead(slides::kSlideFileExtension, slides::kSlideFileName, slides::kSlideFileFilter);
    if (!chosen)
        return;
    const std::filesystem::path& file = chosen->path;
    const slides::SlideFileRead& r = chosen->read;

    PageControl1->setActivePage(TabShowSend);
    RichEdit1->clear();
    RichEdit2->setText(slides::slideFileText(r.lines));
    if (const std::optional<std::string> notice = slides::slideFileSizeNotice(r.textBytes))
        main_.warn(*notice);
    Label1->setCaption(ui::chosenFileName(file));
    showFromFirstPage();
}

void TForm3::showFromFirstPage()
{
    PageStart = 0;
    PageEnd = 0;
    Label2->setCaption("0");
    Edit1->setText("1");
    // The index is the new pre-roll's before its first page is drawn: a
    // page that cannot be drawn (a field that is no number) ends the
    // handler, and must not leave the old pre-roll's index behind.
    BuildSlideIndex();
    ShowNextPage();
    RenderPage();
    PageControl1->setActivePage(TabShowSend);
    RichEdit3->SetFocus();
    RichEdit3->selectLine(0);
}

void TForm3::Button4Click()
{
    ui::SaveDialog& d = main_.SaveDialog1;
    d.prepare(slides::kSlideFileExtension, slides::kSlideFileName, slides::kSlideFileFilter,
              main_.Startup.programFolder());
    if (!d.Execute(services_.dialogs))
        return;
    const std::filesystem::path file = d.Path;
    const std::string name = ui::chosenFileName(file);
    if (nameHoldsComma(name)) {
        services_.dialogs.showMessage(sj("ファイル名に半角のカンマ「,」は使えません。\n保存しませんでした。"));
        return;
    }
    // The shown page goes into the buffer from its controls, edited or not.
    ComposePageLine();
    ComposeLineRecord();
    StorePage();
    std::string error;
    if (!slides::writeSlideFile(file, RichEdit2->lines(), &error)) {
        // The old file is as it was, and so is the name shown.
        app().showException(std::make_exception_ptr(saveError(file, error)));
        return;
    }
    Label1->setCaption(name);
    PageControl1->setActivePage(TabShowSend);
    BuildSlideIndex();
    RichEdit3->SetFocus();
}

} // namespace mirelo::display
