#pragma once
// Qt's own texts (the standard buttons of message boxes and questions, the
// colour, font and file dialogs) in the program's language, Japanese, from
// Qt's installed translations; they stay in English when those are not
// installed. In force while the object lives; needs the QApplication.

#include <memory>

class QTranslator;

namespace mirelo::ui {

class QtTranslation {
public:
    QtTranslation();
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;
    bool loaded() const { return installed_; }

private:
    std::unique_ptr<QTranslator> translator_;
    bool installed_ = false;
};

} // namespace mirelo::ui
