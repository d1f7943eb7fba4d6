// Items added to a pupil file in the real program on the demonstration base, the supervisor logged
// in: the Latin group's first pupil, given a file and two punishments, is shown in the pupil file's
// files tab; a click on the file row's left edge opens the popup, "Punition" opens the item choice
// dialog, both punishments clicked and added: the base saved and opened again holds both items. The
// communication item of the same popup files a new communication; the absences' counter opens the
// same dialog read-only. The secretariat's user, logged in, files a letter sent to the pupil: offered
// under its template and addressee, clicked, filed through one communication made from it, by his
// staff record; picked again it makes no second one; the count goes by the letter, after the base is
// saved and opened again too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "FicheEleveDemoEssai.h"
#include "PunitionsEssai.h"
#include "controls/Ecran.h"
#include "controls/OngletsVeto.h"
#include "controls/VclListeTriee.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CreationElementDossier.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

// Drives the pupil file's files tab with the mouse and checks what ends up in the tables.
// OuvrirDossiers comes first in each test: it finds the pupil, creates the records and fills
// eleve, dossier and punitions, which the other helpers and the checks rely on. ChoisirDansLeMenu
// then goes from the file's row to the popup and the dialog, where a script given by the test does
// the choosing. Elements reads back what was filed, before and, in two tests, after the base is
// saved and opened again.
class DossierAjoutElementsDemo : public essai_demo::PunitionsSurDemo {
public:
    // Record numbers rather than pointers, so they still serve after the base is reopened. They
    // are zero or empty until OuvrirDossiers has filled them.
    uint32_t eleve = 0, dossier = 0;
    std::vector<uint32_t> punitions;

    // The pupil's files tab, with a file of his own dated within the period it shows (the group
    // display's, which other tests may have moved), two punishments and an absence today.
    TFicheAffichageInfosEleveDossier* OuvrirDossiers(TFicheAffichageInfosEleve*& fiche) {
        fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
        if (!fiche || eleve == 0 || !fiche->OngletVisible(kFicheSuivis)) return nullptr;
        if (fiche->OngletInfosEleve->currentIndex() != kFicheSuivis) essai_demo::CliquerOngletFiche(fiche, kFicheSuivis);
        if (!DossiersEleveAffiche()) return nullptr;
        // Read while the tab is shown, since the file created below must be dated within this
        // period to be listed.
        const double debut = FicheDossiersEleve()->DebutPeriode, fin = FicheDossiersEleve()->FinPeriode;
        // away from the tab, so that coming back shows the new records
        essai_demo::CliquerOngletFiche(fiche, kFicheIdentite);
        PreparerParametres();
        Dossier d;
        DossierVider(d);
        d.Eleve = eleve;
        d.Objet = StockageRecordALaPosition(UniteObjetsDossier().Table(), 1, UniteObjetsDossier().Description().IndexNom);
        // Taken from the chosen reason itself, so that the file's category and reason agree.
        d.Categorie = LireEnregistrement<ObjetDossier>(d.Objet)->Categorie;
        // std::clamp needs a lower bound no greater than the upper one, which the inner max
        // ensures even if the period ends before it starts. For a period from 100 to 150, today at
        // 180 gives 150 and today at 120 stays 120; with an end of 90 the date is 100.
        d.Date = std::clamp(Aujourdhui(), debut, std::max(debut, fin));
        d.Extrait = 1;
        EXPECT_TRUE(DossierCreer(d));
        // DossierCreer leaves the new record current, so its number must be read before another
        // file record is reached.
        dossier = StockageNumeroRecordCourant(UniteDossiers().Table());
        // The order matters: a test compares this list, element by element, with the items found
        // in the file.
        punitions = {Creer(eleve, kGenrePunitionRetenue), Creer(eleve, kGenrePunitionDevoir)};
        uint32_t place = 0;
        EXPECT_TRUE(EssayerConvertirDateEnPlace(Aujourdhui(), place));
        // Start and end are the same place, so the absence covers a single one. It is what makes
        // the absences' counter greater than zero.
        EXPECT_TRUE(AbsenceCreer(eleve, 0, place + 1, place + 1, 0));
        essai_demo::CliquerOngletFiche(fiche, kFicheSuivis);
        return DossiersEleveAffiche() ? FicheDossiersEleve() : nullptr;
    }
    // The popup of the file's row, opened by a click on its left edge; the item of that kind chosen
    // with the mouse while the script answers the dialog it opens.
    bool ChoisirDansLeMenu(TFicheAffichageInfosEleveDossier* v, int genre, const std::function<void(TFicheCreationElementDossier*)>& script) {
        // a popup another test left open would take the click for itself
        while (QWidget* p = QApplication::activePopupWidget()) p->close();
        auto* l = v->ListeDossierEleve->Liste;
        // Positions count from 1, which leaves 0 free to mean not found. EstDossier is needed
        // because the rows of the file's items carry the same file number as the file's own row.
        uint32_t position = 0;
        for (uint32_t p = 1; p <= LignesDossierNombre() && position == 0; ++p)
            if (const auto ligne = LigneDossierALaPosition(p); ligne && ligne->EstDossier && ligne->NumeroDossier == dossier) position = p;
        if (position == 0) {
            ADD_FAILURE() << "the file has no row among " << LignesDossierNombre() << ", pupils shown " << ElevesCourants().size()
                          << (ElevesCourants().empty() || ElevesCourants().front() != eleve ? " (not ours)" : "") << ", period "
                          << v->DebutPeriode << " to " << v->FinPeriode;
            return false;
        }
        // Position 1 is the first row below the fixed ones, and grid rows count from 0: with two
        // fixed rows, position 3 is row 4. The row and the first column are scrolled into view
        // first, as a cell out of sight has an empty rectangle and nothing to click.
        l->EcrirePremiereLigneVisible(int(position) + l->FixedRows() - 1);
        l->EcrirePremiereColVisible(0);
        vcl::TRect r;
        l->RectangleCellule(0, int(position) + l->FixedRows() - 1, r);
        if (r.Empty()) {
            ADD_FAILURE() << "the file's row is out of sight";
            return false;
        }
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 8, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        QMenu* m = v->PopUpCreationElement;
        if (!m->isVisible()) {
            ADD_FAILURE() << "no popup after a click at " << r.Left + 8 << ", " << (r.Top + r.Bottom) / 2;
            return false;
        }
        QAction* choisie = nullptr;
        // The popup's actions carry the item kind as their data, so the choice does not depend on
        // the wording or order of the menu.
        for (QAction* a : m->actions())
            if (a->data().toInt() == genre) choisie = a;
        if (!choisie) {
            ADD_FAILURE() << "no item of kind " << genre << " in the popup";
            return false;
        }
        bool vu = false;
        // Installed before the click, because the script has to be waiting when the dialog opens.
        // vu stays false if no such dialog came up, and that is what the caller gets back.
        test::Repondeur<TFicheCreationElementDossier> repondeur([&](TFicheCreationElementDossier* f) {
            vu = true;
            script(f);
        });
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(choisie).center());
        essai_coquille::TournerJusquAOisivete();
        return vu;
    }
    static void CliquerCandidat(TFicheCreationElementDossier* f, uint32_t numero, Qt::KeyboardModifiers m) {
        for (uint32_t p = 1; p <= CandidatsNombre(); ++p) {
            // Only the number is compared, which suits a list of punishments. Where letters are
            // offered too, EstCourrier has to be tested as well, as the letter test does.
            if (CandidatALaPosition(p)->NumeroObjet != numero) continue;
            auto* l = f->ListeElement->Liste;
            vcl::TRect r;
            l->RectangleCellule(0, int(p) + l->FixedRows() - 1, r);
            // The list is not scrolled here, so the candidate must already be in view. A failure
            // ends this helper only, and the script goes on.
            ASSERT_FALSE(r.Empty());
            QTest::mouseClick(l->Client(), Qt::LeftButton, m, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
            // Lets the selection take effect before the next click or the reading of the selected
            // rows.
            QApplication::processEvents();
            return;
        }
        ADD_FAILURE() << "punishment " << numero << " not offered";
    }
    static std::vector<uint32_t> Elements(uint32_t dossier, uint8_t genre) {
        std::vector<uint32_t> v;
        TTableStockage* t = UniteElementsDossier().Table();
        // The table is probed by record number instead of being walked. Numbers may run past the
        // count of records when some are free, so the loop goes 256 further: with 40 records it
        // tries 1 to 296. A number without a record yields nothing and is passed over.
        for (uint32_t n = 1; t && n <= StockageNombreRecords(t) + 256; ++n)
            if (const auto el = LireEnregistrement<ElementDossier>(n); el && el->Dossier == dossier && el->Genre == genre)
                v.push_back(el->Enregistrement);
        return v;
    }
};

TEST_F(DossierAjoutElementsDemo, DeuxPunitionsAjouteesAuDossierDepuisSonMenu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    TFicheAffichageInfosEleve* fiche = nullptr;
    TFicheAffichageInfosEleveDossier* v = OuvrirDossiers(fiche);
    ASSERT_NE(v, nullptr);
    const bool vu = ChoisirDansLeMenu(v, kElementPunition, [&](TFicheCreationElementDossier* f) {
        // Nothing can be added until a punishment is selected.
        EXPECT_FALSE(f->BtnValider->isEnabled());
        CliquerCandidat(f, punitions[0], {});
        // Ctrl adds to the selection; a plain second click would leave only the second punishment
        // selected.
        CliquerCandidat(f, punitions[1], Qt::ControlModifier);
        EXPECT_EQ(f->ListeElement->NombreLignesSelectionnees(), 2);
        test::SauverImage(f, "dossier-ajout-punitions-administrateur");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(Elements(dossier, kElementPunition), punitions);
    essai_demo::QuitterFicheEleve(fiche);
    // The comparison that follows needs only the record numbers kept in the fixture, so nothing
    // from the window used before is touched again.
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    EXPECT_EQ(Elements(dossier, kElementPunition), punitions) << "both items kept in the saved base";
}

TEST_F(DossierAjoutElementsDemo, UneCommunicationDeposeeParLeMenu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    TFicheAffichageInfosEleve* fiche = nullptr;
    TFicheAffichageInfosEleveDossier* v = OuvrirDossiers(fiche);
    ASSERT_NE(v, nullptr);
    // The demonstration base may hold communications already, so the test checks the increase and
    // not a total.
    const uint32_t avant = CommunicationsNombre();
    const bool vu = ChoisirDansLeMenu(v, kElementCommunication, [&](TFicheCreationElementDossier* f) {
        // Unlike the punishments, a new communication needs no candidate selected, so the button
        // is enabled from the start.
        EXPECT_TRUE(f->BtnValider->isEnabled());
        f->EditCommentaire->setFocus();
        QTest::keyClicks(f->EditCommentaire, "Parents convoques");
        test::SauverImage(f, "dossier-ajout-communication-administrateur");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    ASSERT_TRUE(vu);
    ASSERT_EQ(CommunicationsNombre(), avant + 1);
    const std::vector<uint32_t> rangees = Elements(dossier, kElementCommunication);
    ASSERT_EQ(rangees.size(), 1u);
    EXPECT_EQ(LireEnregistrement<Communication>(rangees.front())->Texte.Texte(), "Parents convoques");
    EXPECT_EQ(LireEnregistrement<Communication>(rangees.front())->Eleve, eleve);
    essai_demo::QuitterFicheEleve(fiche);
}

TEST_F(DossierAjoutElementsDemo, UnCourrierEnvoyeRangeParUneSeuleCommunication) {
    // The user is logged in before the window opens; the staff record expected on the
    // communication is that of this login.
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    TFicheAffichageInfosEleve* fiche = nullptr;
    TFicheAffichageInfosEleveDossier* v = OuvrirDossiers(fiche);
    ASSERT_NE(v, nullptr);
    // the staff member whose user account is the one logged in
    uint32_t utilisateur = 0;
    {
        // The search moves the current record of the users table, so the guard on its position
        // lives just for this block.
        TPositionSauvee p(BaseUtilisateurs.Utilisateurs);
        if (ChercherUtilisateurParCode(CodeUtilisateurCourant)) utilisateur = StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs);
    }
    ASSERT_TRUE(StockageAllerAuPremier(UniteAgents().Table(), 0));
    const uint32_t agent = NumeroCourant(UniteAgents());
    // Ties the first staff record to the logged-in account, so that the test knows beforehand
    // which Agent the new communication must bear.
    ASSERT_TRUE(ModifierUtilisateurAgent(utilisateur));
    ASSERT_TRUE(StockageAllerAuPremier(UniteLettresTypes().Table(), 0));
    const uint32_t modele = NumeroCourant(UniteLettresTypes());
    const std::string libelle = LettreTypeCourante().Libelle.Texte();
    ASSERT_TRUE(CreerCourrierEnvoyeEleve(eleve, modele, 1, "00000777.ACO"));
    const uint32_t lettre = NumeroCourant(UniteCourriersEnvoyes());
    // A copy, because the title and date are compared much later, when another letter may be
    // current.
    const CourrierEnvoye envoye = CourrierEnvoyeCourant();
    // the counters are those of the tab shown again
    essai_demo::CliquerOngletFiche(fiche, kFicheIdentite);
    essai_demo::CliquerOngletFiche(fiche, kFicheSuivis);
    ASSERT_TRUE(DossiersEleveAffiche());
    v = FicheDossiersEleve();
    uint32_t lettres = 0, simples = 0;
    ASSERT_TRUE(SurEleve(eleve, [&] {
        // Both counts are taken before the letter is filed. Their sum must still be the counter
        // afterwards: if the letter and the communication made from it each counted, the total
        // would be one higher. With 2 letters and 3 in simples, the counter shows 5 before and
        // after.
        lettres = NombreCourriersEnvoyesEleveCourant();
        simples = EleveCompterCommunications(false) - EleveCompterCommunications(true);
    }));
    ASSERT_GE(lettres, 1u);
    EXPECT_EQ(CompteursEvenements[kElementCommunication], int32_t(lettres + simples));

    // Used twice, for the first filing and for the repeated one. The result tells whether the
    // dialog opened; whether the letter was found is checked inside the script.
    const auto choisirLaLettre = [&](const char* image) {
        return ChoisirDansLeMenu(v, kElementCommunication, [&](TFicheCreationElementDossier* f) {
            QTest::mouseClick(f->CBChoixSelection, Qt::LeftButton, {}, f->CBChoixSelection->rect().center());
            // The box's click has to be handled before the candidates are searched, since the list
            // is read straight after.
            QApplication::processEvents();
            uint32_t position = 0;
            for (uint32_t p = 1; p <= CandidatsNombre() && position == 0; ++p)
                if (const auto c = CandidatALaPosition(p); c->EstCourrier && c->NumeroObjet == lettre) position = p;
            ASSERT_NE(position, 0u) << "the letter is not offered";
            const CandidatElement c = *CandidatALaPosition(position);
            EXPECT_EQ(c.Libelle1.Texte(), libelle);
            // The candidate shows at most 40 characters of the title, and the communication's name
            // further down keeps 20. A title of 30 characters is thus whole here and cut there.
            EXPECT_EQ(c.Libelle2.Texte(), envoye.Titre.Texte().substr(0, 40));
            EXPECT_EQ(c.TypeContact, ActionDeSuiviCourrier());
            auto* l = f->ListeElement->Liste;
            // The letter may lie anywhere in the list, so its row is scrolled into view before its
            // rectangle is asked for.
            l->EcrirePremiereLigneVisible(int(position) + l->FixedRows() - 1);
            vcl::TRect r;
            l->RectangleCellule(1, int(position) + l->FixedRows() - 1, r);
            ASSERT_FALSE(r.Empty());
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
            EXPECT_EQ(f->ListeElement->NombreLignesSelectionnees(), 1);
            EXPECT_TRUE(f->BtnValider->isEnabled());
            test::SauverImage(f, image);
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
    };
    const uint32_t avant = CommunicationsNombre();
    ASSERT_TRUE(choisirLaLettre("dossier-ajout-courrier-secretariat"));
    ASSERT_EQ(CommunicationsNombre(), avant + 1);
    const std::vector<uint32_t> rangees = Elements(dossier, kElementCommunication);
    ASSERT_EQ(rangees.size(), 1u);
    // The number filed in the item is that of the communication, which in turn points to the
    // letter through CourrierEnvoye; the letter itself is not the item.
    const auto faite = LireEnregistrement<Communication>(rangees.front());
    ASSERT_TRUE(faite);
    EXPECT_EQ(faite->CourrierEnvoye, lettre);
    EXPECT_EQ(faite->Eleve, eleve);
    EXPECT_EQ(faite->Date, envoye.Date);
    EXPECT_EQ(faite->ActionSuivi, ActionDeSuiviCourrier());
    EXPECT_EQ(faite->Agent, agent) << "the logged-in user's staff record";
    EXPECT_EQ(faite->Nom.Texte(), envoye.Titre.Texte().substr(0, 20));
    EXPECT_EQ(CompteursEvenements[kElementCommunication], int32_t(lettres + simples)) << "the letter counted once";
    // the file's row of the item goes by the letter's template
    bool vue = false;
    for (uint32_t p = 1; p <= LignesDossierNombre(); ++p)
        if (const auto ligne = LigneDossierALaPosition(p); ligne && !ligne->EstDossier && ligne->NumeroDossier == dossier &&
                                                             ligne->Genre == kElementCommunication) {
            vue = true;
            EXPECT_EQ(ligne->Nature.Texte(), libelle);
        }
    EXPECT_TRUE(vue) << "the item has no row in the view";
    test::SauverImage(f, "dossier-courrier-range-secretariat");

    // The letter must still be offered once it is linked. Choosing it again has to leave both the
    // number of communications and the file's items as they were.
    ASSERT_TRUE(choisirLaLettre("dossier-ajout-courrier-deja-lie-secretariat"));
    EXPECT_EQ(CommunicationsNombre(), avant + 1) << "no second communication for the letter";
    EXPECT_EQ(Elements(dossier, kElementCommunication), rangees);

    essai_demo::QuitterFicheEleve(fiche);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSecretaire));
    const std::vector<uint32_t> relues = Elements(dossier, kElementCommunication);
    ASSERT_EQ(relues.size(), 1u);
    const auto relue = LireEnregistrement<Communication>(relues.front());
    ASSERT_TRUE(relue);
    // Follows the link from the communication to the letter after reopening; the file name given
    // when the letter was created proves that it is the same one.
    const auto lue = LireEnregistrement<CourrierEnvoye>(relue->CourrierEnvoye);
    ASSERT_TRUE(lue) << "the communication keeps its letter in the saved base";
    EXPECT_EQ(lue->NomFichier.Texte(), "00000777.ACO");
    EXPECT_EQ(relue->Agent, agent);
    // The pupil's view is not open at this point, so the count is made on the pupil's record,
    // which SurEleve makes current for the call.
    ASSERT_TRUE(SurEleve(eleve, [&] { EXPECT_EQ(CompterCommunicationsEleveCourant(), int32_t(lettres + simples)); }));
}

TEST_F(DossierAjoutElementsDemo, LeCompteurDesAbsencesOuvreLeDialogueEnLecture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    TFicheAffichageInfosEleve* fiche = nullptr;
    TFicheAffichageInfosEleveDossier* v = OuvrirDossiers(fiche);
    ASSERT_NE(v, nullptr);
    ASSERT_GT(CompteursEvenements[kElementAbsence], 0);
    // Taken before the dialog opens, to show at the end that looking at the absences filed
    // nothing.
    const uint32_t elements = ElementsDossierNombre();
    bool vu = false;
    {
        test::Repondeur<TFicheCreationElementDossier> repondeur([&](TFicheCreationElementDossier* f) {
            vu = true;
            EXPECT_EQ(f->Mode, kModeElementDossierConsultation);
            EXPECT_FALSE(f->BtnValider->isVisible());
            EXPECT_EQ(f->BtnAnnuler->Caption(), TraduireCle("TvlConstFermer"));
            // The list must not be empty: OuvrirDossiers has created an absence for this pupil.
            EXPECT_GT(CandidatsNombre(), 0u);
            test::SauverImage(f, "dossier-compteur-absences-administrateur");
            QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
        });
        // The panels are indexed by item kind, like the counters, so the same constant reaches
        // both.
        QTest::mouseClick(v->PanelsRecap[kElementAbsence], Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_TRUE(vu);
    EXPECT_EQ(ElementsDossierNombre(), elements);
    essai_demo::QuitterFicheEleve(fiche);
}

} // namespace
} // namespace tvl
