#pragma once
// The user's steps on the infirmary visit dialog: the dialog shown, the time entry open over one
// of its boxes, a time typed and ended by a key, a click; for essai::Scenario.
#include <QApplication>
#include <QTest>
#include <functional>

#include "ScenarioEssai.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "schoollife/absence/SaisiePassageInfirmerie.h"

namespace essai_passage {

using tvl::TFicheSaisiePassageInfirmerie;
using tvl::TVyxPanel;
using tvl::ChampSaisieImage;
using tvl::FicheSaisiePassageInfirmerie;
using tvl::TesterChampSaisieActif;
using Etape = essai::Scenario::Etape;

inline TFicheSaisiePassageInfirmerie* DialoguePassage() {
    auto* f = FicheSaisiePassageInfirmerie;
    return f && f->isVisible() ? f : nullptr;
}
// The time entry open over that box.
inline bool SaisieHeureSur(TVyxPanel* TFicheSaisiePassageInfirmerie::*boite) {
    auto* f = DialoguePassage();
    return f && ChampSaisieImage && ChampSaisieImage->isVisible() && ChampSaisieImage->pos() == (f->*boite)->pos();
}
inline bool DialogueSansSaisie() { return DialoguePassage() && !TesterChampSaisieActif(); }

// Types a time over the open entry and ends it with the key.
inline void TaperHeure(const char* heure, Qt::Key fin = Qt::Key_Return) {
    QWidget* champ = ChampSaisieImage.data();
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClick(champ, Qt::Key_Home);
    QTest::keyClicks(champ, heure);
    QTest::keyClick(champ, fin);
}

inline void CliquerAuCentre(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

inline Etape QuandDepartOuvert(std::function<void()> f) { return {[] { return SaisieHeureSur(&TFicheSaisiePassageInfirmerie::PanelHeureDepart); }, std::move(f)}; }
inline Etape QuandRetourOuvert(std::function<void()> f) { return {[] { return SaisieHeureSur(&TFicheSaisiePassageInfirmerie::PanelHeureRetour); }, std::move(f)}; }
inline Etape QuandSansSaisie(std::function<void()> f) { return {DialogueSansSaisie, std::move(f)}; }
// The departure entry the dialog opens with, left without a change.
inline Etape LaisserDepart() { return QuandDepartOuvert([] { QTest::keyClick(ChampSaisieImage.data(), Qt::Key_Escape); }); }
inline Etape ValiderPassage() { return QuandSansSaisie([] { CliquerAuCentre(DialoguePassage()->BtnValider); }); }

} // namespace essai_passage
