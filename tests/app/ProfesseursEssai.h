#pragma once
// A teachers' profile of chosen rights for the teacher the screens' tests log in through the
// teacher's entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/profiles/AutorisationsProfesseurs.h"
#include "admin/profiles/LignesAutorisationsProf.h"
#include "controls/Ecran.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "people/LignesProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {

// A teachers' profile of the base that lets its teachers enter the teacher mode (the first place of
// its teacher-mode block), or not, and gives them there only the rights at those places, made the
// teacher's profile.
inline ::testing::AssertionResult DonnerProfilProfesseur(uint32_t professeur, const std::string& nom, const std::vector<int>& droits,
                                                         bool entree = true) {
    using namespace tvl;
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    enseignant[0] = entree;
    for (int d : droits) enseignant[d] = 1;
    if (!CreerAutorisationProfesseur(nom, horsLigne, enseignant, web)) return ::testing::AssertionFailure() << "profile " << nom;
    const uint32_t profil = StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
    TPositionSauvee position(UniteProfesseurs().Table());
    if (!StockageAllerAuRecord(UniteProfesseurs().Table(), professeur) || !ModifierAutorisationProfesseur(profil))
        return ::testing::AssertionFailure() << "profile " << nom << " not given to teacher " << professeur;
    return ::testing::AssertionSuccess();
}

// The teachers' profile of that label given those places of its teacher-mode block ticked (true)
// or not, the others kept.
inline ::testing::AssertionResult CocherDroitsProfil(const std::string& libelle, const std::vector<std::pair<int, bool>>& droits) {
    using namespace tvl;
    TTableStockage* t = UniteAutorisationsProf().Table();
    if (!t) return ::testing::AssertionFailure() << "no profiles table";
    TPositionSauvee position(t);
    uint32_t profil = 0;
    for (bool ok = StockageAllerAuPremier(t, 0); ok && profil == 0; ok = StockageAllerAuSuivant(t, 0))
        if (AutorisationProfCourante().Libelle.Texte() == libelle) profil = StockageNumeroRecordCourant(t);
    if (profil == 0 || !StockageAllerAuRecord(t, profil)) return ::testing::AssertionFailure() << "profile " << libelle;
    AutorisationProfesseur a = AutorisationProfCourante();
    for (const auto& [place, coche] : droits) a.ModeEnseignant[place] = coche ? 1 : 0;
    if (!ModifierAutorisationProfesseur(a)) return ::testing::AssertionFailure() << "profile " << libelle << " not changed";
    return ::testing::AssertionSuccess();
}

// ---- The same, given by the supervisor through the screens ----------------------------------------

// The centre of a list's cell, by its column (shown, from 0) or its column's name and its row
// (title rows counted), the list rolled with the mouse's wheel until that centre shows; none when
// it never does.
inline std::optional<QPoint> CentreCelluleMontree(tvl::TVyxStringList* liste, int col, int row) {
    for (int essais = 0; essais < 200; ++essais) {
        tvl::vcl::TRect r;
        liste->RectangleCellule(col, row, r);
        // the centre in the view: the last row shown may stand cut below it
        const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        if (r.Right > r.Left && r.Bottom > r.Top && liste->Client()->rect().contains(centre)) return centre;
        if (row < liste->FixedRows() || row >= liste->RowCount()) return std::nullopt;
        const int cran = row < liste->TopRow() ? 120 : -120;
        const QPointF ici(liste->Client()->width() / 2.0, liste->Client()->height() / 2.0);
        QWheelEvent roulette(ici, liste->Client()->mapToGlobal(ici), QPoint(), QPoint(0, cran), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
        QApplication::sendEvent(liste->Client(), &roulette);
        QApplication::processEvents();
    }
    return std::nullopt;
}
inline std::optional<QPoint> CentreCelluleMontree(tvl::TVyxStringList* liste, const std::string& colonne, int row) {
    return CentreCelluleMontree(liste, liste->LirePositionAfficheeColonne(liste->LireNumeroColonne(colonne)) - 1, row);
}

// On the teachers' profiles screen shown: a profile of that name created on the creation row, the
// name typed, Return; its number.
inline uint32_t CreerProfilALEcran(const std::string& nom) {
    using namespace tvl;
    TFicheAffichageAutorisationProf* e = FicheAutorisationsProfesseurs();
    if (!e) return 0;
    const std::optional<QPoint> creation = CentreCelluleMontree(e->ListeProfils, "ColProfil", 1);
    if (!creation) return 0;
    {
        test::RepondeurSaisie saisie({nom});
        QTest::mouseClick(e->ListeProfils->Client(), Qt::LeftButton, {}, *creation);
        QTest::qWait(50);
        QApplication::processEvents();
    }
    TTableStockage* t = UniteAutorisationsProf().Table();
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
        if (AutorisationProfCourante().Libelle.Texte() == nom) return StockageNumeroRecordCourant(t);
    return 0;
}

// A teacher-mode box that grants a right: neither a count of weeks nor a restriction, whose box
// shows ticked while its byte is clear.
inline bool CaseDeDroit(const tvl::DescriptionLigneAutorisation& d) {
    return d.Octet[tvl::kColAutProf] != tvl::kSansOctet && !d.Negation && !d.Numerique;
}

// On the profiles screen shown, the box of a row kind in that column clicked, its topic unfolded
// first by a click on its title when folded away.
inline ::testing::AssertionResult CliquerCaseProfilALEcran(int genre, const char* colonne) {
    using namespace tvl;
    TFicheAffichageAutorisationProf* e = FicheAutorisationsProfesseurs();
    const DescriptionLigneAutorisation* d = DescriptionLigneDeGenre(genre);
    if (!e || !d) return ::testing::AssertionFailure() << "no profiles screen or no row " << genre;
    // the row shown for a row kind or a topic's title, -1 when folded away
    const auto rang = [e](int g, bool titre) {
        for (size_t k = 0; k < e->Affichees.size(); ++k) {
            const LigneAutorisation& l = e->Lignes.Lignes()[size_t(e->Affichees[k])];
            if (l.Titre == titre && (titre ? l.Rubrique : l.Genre) == g) return int(k) + e->ListeAutorisation->FixedRows();
        }
        return -1;
    };
    const auto cliquer = [e](int row, const char* nom) {
        const std::optional<QPoint> p = CentreCelluleMontree(e->ListeAutorisation, nom, row);
        if (!p) return false;
        QTest::mouseClick(e->ListeAutorisation->Client(), Qt::LeftButton, {}, *p);
        QApplication::processEvents();
        return true;
    };
    if (rang(genre, false) < 0 && !cliquer(rang(d->Rubrique, true), "ColAutorisation"))
        return ::testing::AssertionFailure() << "topic of row " << genre << " not unfolded";
    if (!cliquer(rang(genre, false), colonne)) return ::testing::AssertionFailure() << "row " << genre << " not shown";
    return ::testing::AssertionSuccess();
}

// On the profiles screen, for the profile it shows: the teacher-mode boxes of those rows left
// ticked and every other one that grants a right cleared, each by a click on its cell (a folded
// topic unfolded first by a click on its title), and the offline entry cleared by its box: the
// teacher's entry and those rights alone. The web entry has no box the screen shows here.
inline ::testing::AssertionResult GarderSeulsDroitsALEcran(const std::vector<int>& genres) {
    using namespace tvl;
    TFicheAffichageAutorisationProf* e = FicheAutorisationsProfesseurs();
    if (!e || e->ProfilCourant == 0) return ::testing::AssertionFailure() << "no profile shown";
    const uint32_t profil = e->ProfilCourant;
    const auto lire = [profil] {
        TPositionSauvee position(UniteAutorisationsProf().Table());
        StockageAllerAuRecord(UniteAutorisationsProf().Table(), profil);
        return AutorisationProfCourante();
    };
    if (e->CBAutorisationDravo->isChecked()) {
        QTest::mouseClick(e->CBAutorisationDravo, Qt::LeftButton);
        QApplication::processEvents();
    }
    if (!e->CBAutorisationTavelin->isChecked()) {
        QTest::mouseClick(e->CBAutorisationTavelin, Qt::LeftButton);
        QApplication::processEvents();
    }
    for (const DescriptionLigneAutorisation& d : LignesAutorisationsDeclarees()) {
        if (!CaseDeDroit(d)) continue;
        const bool voulu = std::find(genres.begin(), genres.end(), d.Genre) != genres.end();
        // a click may move another box of the topic: each row read again after the clicks before it
        if (ValeurAffichee(lire(), d.Genre, kColAutProf) == voulu) continue;
        const ::testing::AssertionResult clic = CliquerCaseProfilALEcran(d.Genre, "ColAutModeEnsTavelin");
        if (!clic) return clic;
    }
    const AutorisationProfesseur p = lire();
    for (const DescriptionLigneAutorisation& d : LignesAutorisationsDeclarees()) {
        if (!CaseDeDroit(d)) continue;
        const bool voulu = std::find(genres.begin(), genres.end(), d.Genre) != genres.end();
        if (ValeurAffichee(p, d.Genre, kColAutProf) != voulu)
            return ::testing::AssertionFailure() << "row " << d.Genre << (voulu ? " not ticked" : " still ticked");
    }
    if (p.ModeEnseignant[0] != 1 || p.HorsLigne[0] != 0) return ::testing::AssertionFailure() << "entry modes";
    return ::testing::AssertionSuccess();
}

// In the teachers' list shown, the profile column of that teacher's row double-clicked, the
// selection window's rows clicked one by one until the profile's, Valider.
inline ::testing::AssertionResult ChoisirProfilDansLaListe(uint32_t professeur, uint32_t profil) {
    using namespace tvl;
    TFicheListeProfesseurs* fl = FicheListeProfesseurs();
    if (!fl || !fl->ListeProfesseurs->Liste->isVisible()) return ::testing::AssertionFailure() << "no teachers' list shown";
    TVyxStringList* liste = fl->ListeProfesseurs->Liste;
    int row = -1;
    const auto& tri = TableTriProfesseurs();
    for (size_t i = 0; i < tri.size(); ++i)
        if (tri[i].Professeur == professeur) row = int(i) + liste->FixedRows();
    if (row < 0) return ::testing::AssertionFailure() << "teacher " << professeur << " not listed";
    const std::optional<QPoint> cellule = CentreCelluleMontree(liste, "ColProfAutorisation", row);
    if (!cellule) return ::testing::AssertionFailure() << "profile column not shown";
    bool vue = false, trouve = false;
    if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* s) {
            vue = true;
            TVyxStringList* choix = s->ListeSelection->Liste;
            for (int k = choix->FixedRows(); k < choix->RowCount() && !trouve; ++k) {
                const std::optional<QPoint> p = CentreCelluleMontree(choix, 0, k);
                if (!p) break;
                QTest::mouseClick(choix->Client(), Qt::LeftButton, {}, *p);
                const std::vector<uint32_t> e = ElementsChoisis();
                trouve = !e.empty() && e.front() == profil;
            }
            QTest::mouseClick(trouve ? s->BoutonValider : s->BoutonAnnuler, Qt::LeftButton);
        });
        QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, *cellule);
        QTest::mouseDClick(liste->Client(), Qt::LeftButton, {}, *cellule);
        if (!QTest::qWaitFor([&] { return vue && (!FicheSelection || !FicheSelection->isVisible()); }, 5000))
            return ::testing::AssertionFailure() << "the selection window did not close";
        QApplication::processEvents();
    }
    if (!vue) return ::testing::AssertionFailure() << "the double click opened no selection window";
    if (!trouve) return ::testing::AssertionFailure() << "profile " << profil << " not in the selection window";
    TPositionSauvee position(UniteProfesseurs().Table());
    if (!StockageAllerAuRecord(UniteProfesseurs().Table(), professeur) || ProfesseurCourant().Autorisation != profil)
        return ::testing::AssertionFailure() << "teacher " << professeur << " not given profile " << profil;
    return ::testing::AssertionSuccess();
}

} // namespace essai
