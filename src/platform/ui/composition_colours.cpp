// The rich edit's composition colours: the text the input method is
// composing is drawn with entry 2 of the box's four, over whatever look the
// input method itself gives it.
#include "platform/canvas/qt_values.h"
#include "platform/ui/controls.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTextCharFormat>

namespace mirelo::ui {

void Memo::setCompositionColours(const CompositionColours& colours)
{
    composition_ = colours;
    compositionSet_ = true;
}

bool Memo::restyleComposition(QEvent* e)
{
    if (!compositionSet_ || restyling_)
        return false;
    const auto* in = static_cast<const QInputMethodEvent*>(e);
    if (in->preeditString().isEmpty())
        return false;
    const CompositionColour& look = composition_[1];
    QTextCharFormat ours;
    ours.setForeground(toQColor(look.text));
    ours.setBackground(toQColor(look.background));
    ours.setFontWeight((look.effects & kCompositionBold) != 0 ? QFont::Bold : QFont::Normal);
    ours.setFontItalic((look.effects & kCompositionItalic) != 0);
    ours.setFontUnderline((look.effects & kCompositionUnderline) != 0);
    ours.setFontStrikeOut((look.effects & kCompositionStrikeOut) != 0);

    // The input method's own formats keep what ours does not set (its
    // clause marks); the whole text takes ours where it gave none.
    QList<QInputMethodEvent::Attribute> attributes;
    bool formatted = false;
    for (const QInputMethodEvent::Attribute& a : in->attributes()) {
        if (a.type != QInputMethodEvent::TextFormat) {
            attributes.push_back(a);
            continue;
        }
        QTextCharFormat f = qvariant_cast<QTextFormat>(a.value).toCharFormat();
        f.merge(ours);
        attributes.push_back(QInputMethodEvent::Attribute(a.type, a.start, a.length, f));
        formatted = true;
    }
    if (!formatted)
        attributes.push_back(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0,
                                                          static_cast<int>(in->preeditString().size()), ours));
    QInputMethodEvent restyled(in->preeditString(), attributes);
    restyled.setCommitString(in->commitString(), in->replacementStart(), in->replacementLength());
    restyling_ = true;
    QCoreApplication::sendEvent(widget(), &restyled);
    restyling_ = false;
    e->accept();
    return true;
}

} // namespace mirelo::ui
