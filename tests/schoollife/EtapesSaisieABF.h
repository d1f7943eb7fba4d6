#pragma once
// The user's steps in the dialogs a cell of the exchange-format absence lists opens (the date
// chooser, the sequence and reason choosers, the time entry window, an in-place text entry), each
// played by a scenario once its dialog is up, with the keyboard.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <cmath>
#include <functional>

#include "ScenarioEssai.h"
#include "controls/SaisieDuree.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/ListeSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/dialogs/ChoixDate.h"
#include "schoollife/absence/ChoixMotifsSequences.h"

namespace essai_abf {

using namespace tvl;

inline QWidget* Modale() { return QApplication::activeModalWidget(); }
// The calendar's day of a date (its origin is 30 December 1899).
inline QDate JourCalendrier(double jour) { return QDate(1899, 12, 30).addDays(qint64(std::floor(jour))); }

// The user's steps in the dialogs a cell opens, each played once its dialog is up.
namespace etapes {

using Etape = essai::Scenario::Etape;

inline bool ListeOuverte(const char* cle) {
    return FicheListeSelection && Modale() == FicheListeSelection && FicheListeSelection->windowTitle() == vcl::AnsiToQString(TraduireCle(cle));
}

inline QAbstractItemView* VueCalendrier() { return FicheChoixDate->Calendrier->findChild<QAbstractItemView*>(); }

// The day reached on the calendar with the month and arrow keys, then Enter.
inline Etape Date(double jour) {
    return {[] { return FicheChoixDate && Modale() == FicheChoixDate; },
            [jour] {
                QAbstractItemView* vue = VueCalendrier();
                vue->setFocus();
                const QDate cible = JourCalendrier(jour);
                QDate d = FicheChoixDate->Calendrier->selectedDate();
                const int mois = (cible.year() - d.year()) * 12 + cible.month() - d.month();
                for (int i = 0; i < std::abs(mois); ++i) QTest::keyClick(vue, mois > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
                d = FicheChoixDate->Calendrier->selectedDate();
                for (; d < cible; d = d.addDays(1)) QTest::keyClick(vue, Qt::Key_Right);
                for (; d > cible; d = d.addDays(-1)) QTest::keyClick(vue, Qt::Key_Left);
                EXPECT_EQ(FicheChoixDate->Calendrier->selectedDate(), cible);
                QTest::keyClick(vue, Qt::Key_Return);
            }};
}
inline Etape Echap(std::function<bool()> pret) {
    return {std::move(pret), [] { QTest::keyClick(Modale(), Qt::Key_Escape); }};
}
inline Etape DateAnnulee() { return Echap([] { return FicheChoixDate && Modale() == FicheChoixDate; }); }
// The rang-th row (from 1) of a chooser: Up takes the first, Down the next ones, Enter validates.
inline Etape Ligne(const char* titre, int rang) {
    return {[titre] { return ListeOuverte(titre); },
            [rang] {
                QWidget* l = FicheListeSelection->ListeSelection->Liste;
                l->setFocus();
                QTest::keyClick(l, Qt::Key_Up);
                for (int i = 1; i < rang; ++i) QTest::keyClick(l, Qt::Key_Down);
                QTest::keyClick(l, Qt::Key_Return);
            }};
}
inline Etape ListeAnnulee(const char* titre) { return Echap([titre] { return ListeOuverte(titre); }); }
// The arrival typed as hours and minutes in the entry window's field, then Valider.
inline Etape Heure(const char* tape) {
    return {[] { return FicheFenetreSaisie && Modale() == FicheFenetreSaisie && SaisieDureeEnCours(); },
            [tape] {
                QWidget* champ = QApplication::focusWidget();
                QTest::keyClicks(champ, tape);
                QTest::keyClick(champ, Qt::Key_Return);
            }};
}
// Then Enter on Valider, which the entry gave the focus.
inline Etape ValiderHeure() {
    return {[] { return FicheFenetreSaisie && Modale() == FicheFenetreSaisie && !SaisieDureeEnCours() && FicheFenetreSaisie->BtnValider->isEnabled(); },
            [] { QTest::keyClick(FicheFenetreSaisie->BtnValider, Qt::Key_Return); }};
}
// The in-place text entry over a cell: its text replaced by the one typed, then Enter.
inline Etape Texte(const char* tape) {
    return {[] { return TesterChampSaisieActif() && ChampSaisieSimple; },
            [tape] {
                QWidget* champ = ChampSaisieSimple.data();
                QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(champ, tape);
                QTest::keyClick(champ, Qt::Key_Return);
            }};
}

} // namespace etapes

} // namespace essai_abf
