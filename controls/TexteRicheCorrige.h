#pragma once
// A rich edit checked as it is typed: the mistakes underlined when the user may use the shared
// checker and chose checking while typing, the suggestions in its context menu, and a maximum
// length that typing and pasting both keep.
#include <QTextEdit>
#include <string>

#include "platform/vcl/Controls.h"

class QContextMenuEvent;
class QKeyEvent;
class QMimeData;

namespace tvl {

class TTexteRicheCorrige : public vcl::TControlT<QTextEdit> {
public:
    explicit TTexteRicheCorrige(QWidget* parent = nullptr);

    // 0: no limit.
    int LongueurMax() const { return longueurMax_; }
    void DefinirLongueurMax(int n);
    // Shift+Enter breaks the line; Enter alone is left to the form (its default button).
    bool RetourALaLigneAvecMaj = false;

    std::string Texte() const;
    void DefinirTexte(const std::string& texte);

    // Underlines while typing when the user's right and option allow it; true when it does.
    bool BrancherCorrecteur();
    // The underlining taken off, after the option was turned off.
    void DebrancherCorrecteur();
    bool CorrecteurBranche() const { return branche_; }

    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void KeyPress(char& key) override;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void Couper();
    int longueurMax_ = 0;
    bool branche_ = false;
    bool coupe_ = false;
};

} // namespace tvl
