#pragma once
// The numeric entry field: always a number with a fixed count of decimals; typing overwrites digits in
// place so that the format never breaks.
#include "foundation/Times.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Set by the in-place entries of the marks screens while they run; read by the entry-in-progress test.
extern bool EditionModaleEnCours;

// Numbers with a fixed count of decimals and the given separator, never through the process locale.
std::string FormaterNombre(double valeur, int decimales, char separateur);
// Reads a number written with either separator; 0 when nothing can be read.
double LireNombre(const std::string& texte);

class TVyxEdit : public vcl::TCustomEdit {
public:
    explicit TVyxEdit(QWidget* parent = nullptr);

    vcl::TAlignment Alignment() const { return alignement_; }
    void SetAlignment(vcl::TAlignment a);
    int Decimals() const { return decimales_; }
    void SetDecimals(int d);
    double MaxValue = 0;
    double MinValue = 0;
    double Value() const;
    void SetValue(double v);
    vcl::TNotifyEvent OnInvalidEntry;

    // Backspace (VK_BACK) or Delete (VK_DELETE) at the caret, by the field's rules.
    virtual void SupprimerCaractere(uint16_t touche);
    void SupprimerSelection();
    // A typed character through the field's rules (also used for pasted text).
    virtual void TraiterCaractere(char c);

    void KeyPress(char& key) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void DoExit() override;

protected:
    int Caret() const { return cursorPosition(); }
    void PlacerCaret(int p) { deselect(); setCursorPosition(p); }
    int decimales_ = 2;

private:
    vcl::TAlignment alignement_ = vcl::TAlignment::taRightJustify;
};

} // namespace tvl
