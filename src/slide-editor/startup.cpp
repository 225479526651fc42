// The editor window's creation, the start-up proper once the preview's
// timer has walked the tabs, and the end of the program.
#include "slide-editor/slide_editor_window.h"

#include "slide-editor/preview_window.h"

#include "platform/sys/program_files.h"
#include "platform/text/cp932.h"

namespace mirelo::slide_editor {

using text::sj;

namespace {

// The welcome page, drawn once at start-up and never put into the pre-roll.
constexpr const char* kWelcomePage[] = {
    "このウィンドを見ながら,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック",
    "書式などの設定をします。,20,r1,36,clBlack,c,c,,,,",
    "初めての方は、,20,r1.5,36,clBlack,c,c,,,,",
    "「操作の流れ」ページを,20,r1,36,clBlack,c,c,,,,",
    "最初に読んでください。,20,r1,36,clBlack,c,c,,,,",
    "Ctrl+sで、この「確認」ウィンドと,20,r1.5,30,clBlack,c,c,,,,",
    "「エディタ」ウィンドの,20,r1,30,clBlack,c,c,,,,",
    "前面、背面を切り替えます。。,20,r1,30,clBlack,c,c,,,,",
};

// The eight format symbols' colours: the caption and the label's colour.
constexpr ui::Color kSymbolColours[8] = {255, 16711680, 65535, 16777215, 32768, 4227327, 16776960, 16711935};

} // namespace

// The order counts: createControls comes first because the steps after it hand out or dereference
// the control pointers. Starting values are not set here but in FormCreate.
TF_slide_editer::TF_slide_editer(ui::Application& app, app::Services& services, Tvesk2e& preview)
    : Form(app, "F_slide_editer", sj("Mirelo_Slide_Editor15(Ctrl+s)")), FormatEdited(editing_.PageEdited),
      services_(services), preview_(preview), target_(preview, *this, services)
{
    createControls();
    attachFieldControls();
    connectHandlers();
    connectFormatControls();
    connectTimingHandlers();
    guardWorkingLists();
    OnClose = [this] { FormClose(); };
}

// Gives the shared field, editing and template parts the pointers to this window's controls, so
// that they work on the same boxes as the code here.
void TF_slide_editer::attachFieldControls()
{
    fields_.attach(slides::forms::fieldControlsOf(*this));
    slides::forms::SlideEditControls e = slides::forms::editControlsOf(*this);
    // Every increment box's "10" is its arrows' step from the start.
    e.StepsAtCreation = {10, 10, 10, 10, 10, 10};
    editing_.attach(e);
    // The order is page, first line, added line, ruby line, the same as in the defaults that
    // ShowFormatSample fills; a swap would send one template into another's box.
    templates_.attach({Edit22, Edit23, Edit25, Edit43});
}

void TF_slide_editer::connectHandlers()
{
    // Four pairs of buttons share a handler: 1 and 93, 2 and 92, 17 and 91, 85 and 90. A change in
    // one of these handlers therefore shows at two buttons.
    Button1->OnClick = [this] { Button1Click(); };
    Button93->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button92->OnClick = [this] { Button2Click(); };
    Button17->OnClick = [this] { Button17Click(); };
    Button91->OnClick = [this] { Button17Click(); };
    Button85->OnClick = [this] { Button85Click(); };
    Button90->OnClick = [this] { Button85Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button106->OnClick = [this] { Button106Click(); };
    Button107->OnClick = [this] { Button107Click(); };
    PageControl1->OnChange = [this] { PageControl1Change(); };
    Button12->OnClick = [this] { Button12Click(); };
    Button16->OnClick = [this] { Button16Click(); };
    Button18->OnClick = [this] { Button18Click(); };
    Button20->OnClick = [this] { Button20Click(); };
    Button26->OnClick = [this] { Button26Click(); };
    Button27->OnClick = [this] { Button27Click(); };
    Button53->OnClick = [this] { Button53Click(); };
    Button54->OnClick = [this] { Button54Click(); };
    Button60->OnClick = [this] { Button60Click(); };
    Button68->OnClick = [this] { Button68Click(); };
    Button69->OnClick = [this] { Button69Click(); };
    Button71->OnClick = [this] { Button71Click(); };
    Button72->OnClick = [this] { Button72Click(); };
    Button94->OnClick = [this] { Button94Click(); };
    RadioButton61->OnClick = [this] { RadioButton61Click(); };
    RadioButton67->OnClick = [this] { RadioButton67Click(); };
    RadioButton63->OnClick = [this] { RadioButton63Click(); };
}

// Puts the window into its starting state in numbered steps whose order matters: the boxes filled
// in steps 3 and 4 supply the pre-roll of step 6, which step 7 loads, and step 9 then lays the
// initial templates over that page.
void TF_slide_editer::FormCreate()
{
    // 1. Beside the preview on a small screen, at the right bottom of a
    // large one.
    const app::ScreenGeometry screen = services_.screens.primary();
    // On a 1920 by 1080 screen top is 1080 - 725 = 355 and left is 1920 - 900 = 1020, so the 900
    // by 700 window touches the right edge and leaves 25 pixels below. Height and width are tested
    // separately, so a wide but low screen takes only its top from the preview.
    const int top = screen.height <= 750 ? preview_.Top() + 50 : screen.height - 725;
    const int left = screen.width <= 950 ? preview_.Left() + 50 : screen.width - 900;
    setBounds(left, top, 900, 700);

    // 2. The engine's state.
    engine_.Carry = slides::LineCarry{};
    engine_.OpenedVideoFile.clear();
    engine_.VideoOpen = false;
    engine_.VideoRect = {};
    engine_.VideoRectChanged = false;
    // Zero is the state before any page is loaded. The code that replaces the whole pre-roll sets
    // PageStart and PageEnd back to it before calling ShowNextPage.
    PageStart = PageEnd = ShownPageStart = ShownPageEnd = 0;
    FormatEdited = false;

    // 3. The page controls.
    Edit7->setText(sj("-----１ページ：,,,,,,,,,0,0,0,0,,,,"));
    Edit8->setText(sj("-----１ページ："));
    RadioButton39->setChecked(true);
    RadioButton18->setChecked(true);
    for (ui::RadioButton* r : {RadioButton24, RadioButton26, RadioButton28, RadioButton30})
        r->setChecked(true);
    Edit22->setText(",,,,,,,,,0,0,0,0,,,,");

    // 4. The line controls.
    RichEdit1->setText(",,20,,,c,c,,,,");
    Edit43->setText(",o0,o-20,18,,c,c,,,,");
    Edit1->setText("1");
    Edit5->setText("");
    RadioButton1->setChecked(true);
    Edit2->setText("0");
    RadioButton6->setChecked(true);
    Edit3->setText("20");
    RadioButton7->setChecked(true);
    Edit4->setText("36");
    RadioButton9->setChecked(true);
    RadioButton21->setChecked(true);
    RadioButton35->setChecked(true);
    RadioButton36->setChecked(true);
    Edit17->setText(sj("ＭＳ Ｐゴシック"));
    RadioButton32->setChecked(true);

    // 5. The other templates and the separator.
    Edit23->setText(",,20,,,c,c,,,,");
    Edit25->setText(",,r1,,,c,c,,,,");
    Edit19->setText("/");

    // 6. A one-page pre-roll to start from.
    RichEdit2->clear();
    RichEdit2->addLine(Edit7->Text());
    // RichEdit1 got its single line in step 4, so the pre-roll now holds two lines: the page line
    // from Edit7 and one text line.
    RichEdit2->addLine(RichEdit1->line(0));

    // 7. Page 1 loaded; the next and the previous find nothing.
    ShowNextPage();
    ShowNextPage();
    ShowPrevPage();

    // 8.
    SplitFields = {};
    SplitKind.clear();
    engine_.OpenedVideoFile.clear();
    engine_.VideoOpen = false;
    engine_.VideoRect = {};
    engine_.VideoRectChanged = false;
    run_.RunStretch = 1.0f;
    run_.RunDelayMs = 0;
    CopiedPageCount = 0;
    RichEdit5->clear();

    // 9. The templates' initial values, applied to the page.
    InitDefaultTemplates();

    // 10, 11.
    CaretPreRollLoaded = false;
    // The loop runs over the labels, not the colours, so kSymbolColours needs an entry for each
    // label. The first one gets the caption "255" and is drawn in that colour.
    for (std::size_t i = 0; i < SymbolColourLabels.size(); ++i) {
        ui::Label* l = SymbolColourLabels[i];
        l->setCaption(std::to_string(kSymbolColours[i]));
        // The font is copied, changed in its colour alone and given back, which keeps the label's
        // typeface and size.
        ui::FontSpec f = l->font();
        f.Color = kSymbolColours[i];
        l->setFont(f);
    }

    // 12.
    HorizontalContinuation = true;
    // InitDefaultTemplates raised this flag in step 9. Lowering it here lets the next storePage
    // take the templates from the controls again.
    KeepTemplates = false;
    ShownLineCount = 0;
    ResolutionWidth = 640;
    ResolutionHeight = 480;
    EditBoxActive = SeparatorHolderActive = false;

    // 13. The monitor's panel, the timing panel filling the rest.
    Panel6->setWidth(825);

    // 14. The display monitor.
    ui::Bitmap& monitor = Image1->Picture();
    // The bitmap is 20 pixels larger than the screen each way, 1940 by 1100 for 1920 by 1080, and
    // is painted white all over before anything is drawn on it.
    monitor.setSize(screen.width + 20, screen.height + 20);
    ui::Canvas& c = monitor.Canvas();
    c.Pen.Color = ui::clWhite;
    c.Brush.Color = ui::clWhite;
    c.Brush.Style = ui::BrushStyle::Solid;
    c.FillRect({0, 0, monitor.Width(), monitor.Height()});
    Image1->setAlign(Align::Client);

    // 15.
    ReadingFormatSettings = false;
}

void TF_slide_editer::FormClose()
{
    // Nothing is saved and nothing asked: the program ends here.
    app().terminate(0);
}

// Shows the welcome page and then reads the automatic display settings, if their file is there. It
// relies on the controls and state that FormCreate has prepared.
void TF_slide_editer::startEditor()
{
    // Only the edit lines are replaced. RichEdit2 keeps its one-page pre-roll, so the welcome text
    // is not part of what would be saved.
    RichEdit1->clear();
    for (const char* line : kWelcomePage)
        RichEdit1->addLine(sj(line));
    RenderPage();

    Memo5->clear();
    const std::optional<std::filesystem::path> file =
        sys::existingProgramFile(services_.programFolder, sj(kAutoDisplaySettingsName));
    // Without the settings file Memo5 stays empty, Label195 keeps its caption, and the values from
    // FormCreate remain in force.
    if (!file)
        return;
    Memo5->loadFromFile(file->string());
    Label195->setCaption(sj(kAutoDisplaySettingsName));
    // A value that is no number stops the reading with its error; what it
    // applied before stays, and the start-up still ends.
    const SettingsRead read = ReadEditorSettings();
    if (read.end == SettingsRead::End::Stopped)
        app().showException(read.error);
}

void TF_slide_editer::addHelpLine(const std::string& cp932) { RichEdit11->addLine(cp932); }

// ---------------------------------------------------------------------------
// The views the suite's flows ask.

bool TF_slide_editer::FieldSteps::commaMessagesOn() const { return w_.CheckBox23->Checked(); }

void TF_slide_editer::FieldSteps::showMessage(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

bool TF_slide_editer::EditSteps::editingTabOnTop() const { return w_.PageControl1->ActivePage() == w_.TabSheet2; }

// Stores the page first and then lets the templates follow the controls. KeepTemplates suspends
// that second part: the code that has just written fresh templates raises it before
// CommitPageEdits, or values still in the controls could overwrite them.
void TF_slide_editer::EditSteps::storePage()
{
    w_.StorePage();
    if (!w_.KeepTemplates) {
        w_.PageDefaultsFromControls();
        w_.LineDefaultsFromControls();
    }
    w_.putSampleLines();
}

void TF_slide_editer::EditSteps::renderPage()
{
    // The flag is dropped only after the drawing, so the exemption ends with this page and later
    // stores update the templates again.
    w_.RenderPage();
    w_.KeepTemplates = false;
}

void TF_slide_editer::EditSteps::showMessage(const std::string& cp932) { w_.services_.dialogs.showMessage(cp932); }

// showMessage below does not look at the switch itself; a text meant only as guidance has to be
// preceded by this question.
bool TF_slide_editer::TemplateSteps::guideOn() const { return w_.CheckBox23->Checked(); }

void TF_slide_editer::TemplateSteps::showMessage(const std::string& cp932)
{
    w_.services_.dialogs.showMessage(cp932);
}

// The index lives in RichEdit3, which the conversions also use as their working list. That is why
// they end with BuildSlideIndex.
void TF_slide_editer::IndexSteps::clearIndex() { w_.RichEdit3->clear(); }

void TF_slide_editer::IndexSteps::addIndexLine(const std::string& line) { w_.RichEdit3->addLine(line); }

} // namespace mirelo::slide_editor
