// The guidance tab in the real program on the demonstration base, reached by the mouse through the
// tab's button: a class chosen in the classes list, its pupils in the pupils panel, then the entry
// screen of the pupils chosen. The administrator enters a request for one pupil with the orientation
// picker, then answers favourable for the whole class (each pupil's opinion made from his own wish);
// the appeal box asks before deleting decisions; a user without the guidance-entry right and a
// consulting user see the lists they may not change; a class without level asks the administrator
// for one and takes a head teacher, whose profile the supervisor made on the profiles screen, straight
// to the orientations, and he sees the settings' guidance pages read-only. The base saved and opened
// again keeps what was entered. A picture of the screen for each user, 1024 × 700.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "FicheEleveDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "SaisiesEnPlaceEssai.h"
#include "admin/MotDePasse.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElevesPanel.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "guidance/AffichageSaisieOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/settings/EcnEtablissementAccueil.h"
#include "guidance/settings/EcnFamilleDOrientation.h"
#include "guidance/settings/EcnParametreOrientation.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "guidance/settings/EcnFormationsOrientation.h"
#include "admin/settings/ParametresGeneraux.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlZone.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/windows/CodePages.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

class SaisieOrientationDemo : public essai_demo::FenetreSurDemo {
public:
    // A class of the classes list clicked (the first by default), another one with Ctrl when asked,
    // then their pupils from the first to the n-th (all with 0), the first alone, the last with Shift.
    void ChoisirClasseEtEleves(int nombre, int rangClasse = 0, int rangAutreClasse = -1) {
        TFicheListeRessources* liste = FicheListeClasses();
        ASSERT_NE(liste, nullptr) << "the classes list beside the guidance screen";
        QListWidget* l = liste->Liste;
        ASSERT_GT(l->count(), std::max(rangClasse, rangAutreClasse));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(rangClasse)).center());
        essai_coquille::TournerJusquAOisivete();
        if (rangAutreClasse >= 0) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              l->visualItemRect(l->item(rangAutreClasse)).center());
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_NE(FicheListeElevesSelection, nullptr);
        TVyxSortedStringList* eleves = FicheListeElevesSelection->ListeElevesSelection;
        const int lignes = eleves->Liste->RowCount() - eleves->Liste->FixedRows();
        ASSERT_GT(lignes, 0);
        const int dernier = nombre == 0 ? lignes : std::min(nombre, lignes);
        const auto cliquer = [&](int rang, Qt::KeyboardModifiers m) {
            vcl::TRect r;
            eleves->RectangleCellule(0, eleves->Liste->FixedRows() + rang, r);
            eleves->EcrirePremiereLigneVisible(
                std::max(eleves->Liste->FixedRows(), eleves->Liste->FixedRows() + rang - 2));
            eleves->RectangleCellule(0, eleves->Liste->FixedRows() + rang, r);
            QTest::mouseClick(eleves->Liste->Client(), Qt::LeftButton, m,
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
        };
        cliquer(0, {});
        if (dernier > 1)
            cliquer(dernier - 1, Qt::ShiftModifier);
    }
    // Every orientation of the base offered after the level of the first class.
    static uint32_t LierOrientationsAuNiveau() {
        const std::vector<uint32_t> classes = ClassesSelectionnees();
        const std::optional<Classe> c =
            classes.empty() ? std::nullopt : LireEnregistrement<Classe>(classes.front());
        EXPECT_TRUE(c && c->Niveau != 0) << classes.size() << " class(es) chosen";
        if (!c || c->Niveau == 0)
            return 0;
        // the reference tables the settings would fill: one orientation at least
        if (StockageNombreRecords(UniteOrientations().Table()) == 0) {
            EXPECT_TRUE(OrientationsCreer("2GT", 2));
        }
        uint32_t premiere = 0;
        ParcourirNumeros(UniteOrientations().Table(), [&] {
            const uint32_t o = StockageNumeroRecordCourant(UniteOrientations().Table());
            if (premiere == 0)
                premiere = o;
            RelationsOrientationNiveauCreer(o, c->Niveau, 0);
            return false;
        });
        return premiere;
    }
    static TFicheAffichageSaisieOrientation* Ecran() { return FicheAffichageSaisieOrientation; }
    // The cell of a list double-clicked after a click, as a user opens its edit.
    static void EditerCellule(int liste, const std::string& colonne, int rangee) {
        TVyxStringList* l = Ecran()->Listes[size_t(liste)]->Liste;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1,
                            rangee + l->FixedRows(), r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        essai_coquille::TournerJusquAOisivete();
    }
    // The selection dialog's row of that element clicked, then Valider.
    static std::function<void(TFicheSelection*)> Choisir(uint32_t element, int& ouvertures) {
        return [element, &ouvertures](TFicheSelection* d) {
            ++ouvertures;
            int position = 0;
            for (int p = 1; AllerALigneSelection(p); ++p)
                if (LigneSel().Affichee && LigneSel().Element == element)
                    position = p;
            if (position == 0)
                return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
            TVyxStringList* l = d->ListeSelection->Liste;
            vcl::TRect r;
            l->RectangleCellule(0, position - 1 + l->FixedRows(), r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {},
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        };
    }
    void AtteindreSaisie() {
        ASSERT_TRUE(CliquerOnglet(kOngletOrientation));
        ASSERT_TRUE(ChoixVueOrientationAffiche());
        // the tab comes back on the view last chosen in the session: the entry's button clicked
        if (VueOrientationCourante() != kVueOrientationSaisie) {
            QToolButton* b = BoutonVueOrientation(kVueOrientationSaisie);
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isVisible() && b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(VueOrientationCourante(), kVueOrientationSaisie);
        ASSERT_NE(Ecran(), nullptr);
    }
};

TEST_F(SaisieOrientationDemo, UnEleveParLeChoixDesOrientationsPuisToutLaClasseFavorable) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    const uint32_t orientation = LierOrientationsAuNiveau();
    ASSERT_NE(orientation, 0u) << "the demonstration class has a level and the base orientations";
    const std::vector<uint32_t> un = ElevesCourants();
    ASSERT_EQ(un.size(), 1u);
    ActualiserSaisieOrientation();
    EXPECT_TRUE(Ecran()->PanelFenetreOrientation->isVisible());
    EXPECT_TRUE(Ecran()->PanelsInfosEleve->isVisible()) << "one pupil: his information panel";
    EXPECT_EQ(Ecran()->LabelTitreAP->text(), win::ToQString(TraduireCle("EcnAffOrientationTitreAP")));
    EXPECT_TRUE(Ecran()->LabelFormation->text().startsWith(win::ToQString(TraduireCle("EcnAffOrientationFormation"))));
    // the previous year's establishment shows only when it is another one than this year's
    {
        const std::optional<Eleve> e = LireEnregistrement<Eleve>(un.front());
        ASSERT_TRUE(e);
        EXPECT_EQ(Ecran()->LabelEtab->isVisibleTo(Ecran()->PanelsInfosEleve),
                  e->AnneePrecedente.Etablissement != 0 &&
                      e->AnneePrecedente.Etablissement != e->AnneeCourante.Etablissement);
        ASSERT_TRUE(CreerEtablissement("0750001A", "LYC", "Lycee Voltaire", "Paris"));
        const uint32_t voltaire = StockageNumeroRecordCourant(UniteEtablissements().Table());
        TPositionSauvee position(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), un.front()));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::EtablissementAnneePrecedente, voltaire));
    }
    ActualiserSaisieOrientation();
    EXPECT_TRUE(Ecran()->LabelEtab->isVisibleTo(Ecran()->PanelsInfosEleve));
    EXPECT_EQ(Ecran()->LabelEtab->text(), "Lycee Voltaire");

    int ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> script{Choisir(orientation, ouvertures)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 0));
    }
    EXPECT_EQ(ouvertures, 1) << "the orientations picker";
    ASSERT_NE(LireImageOrientationEleve(un.front()).Entree(1, 1), nullptr) << "the request entered";
    EXPECT_EQ(LireImageOrientationEleve(un.front()).Entree(1, 1)->Entree.Orientation, orientation);
    test::SauverImage(f, "orientation-saisie-un-eleve-administrateur");

    // row 3 lies beyond the next free wish: no picker
    ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> script{Choisir(orientation, ouvertures)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 2));
    }
    EXPECT_EQ(ouvertures, 0) << "P1 refuses silently";

    // the whole class, the answer favourable to wish 1: the pupils without it get nothing (P2)
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(0));
    const std::vector<uint32_t> classe = ElevesCourants();
    ASSERT_GT(classe.size(), 1u);
    ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> script{Choisir(kAvisFavorable, ouvertures)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeReponseT2, "DF1AvisDuConseil", 0));
    }
    EXPECT_EQ(ouvertures, 0) << "some pupils lack wish 1";
    // the request for the whole class, then the answer
    {
        test::Repondeur<TFicheSelection> script{Choisir(orientation, ouvertures)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 0));
    }
    {
        test::Repondeur<TFicheSelection> script{Choisir(kAvisFavorable, ouvertures)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeReponseT2, "DF1AvisDuConseil", 0));
    }
    EXPECT_EQ(ouvertures, 2);
    for (uint32_t eleve : classe) {
        const ImageOrientationEleve i = LireImageOrientationEleve(eleve);
        ASSERT_NE(i.Entree(1, 1), nullptr) << eleve;
        EXPECT_EQ(i.Entree(1, 1)->Entree.Avis, kAvisFavorable) << eleve;
        ASSERT_NE(i.Entree(3, 1), nullptr) << "the opinion made for " << eleve;
        EXPECT_EQ(i.Entree(3, 1)->Entree.Orientation, orientation);
    }
    test::SauverImage(f, "orientation-saisie-classe-administrateur");
    // the cells the pupils share show their value, the others the placeholder
    bool grise = false;
    std::string code;
    OrientationCodeDe(orientation, code);
    EXPECT_EQ(Ecran()->TexteCellule(kListeDemandeFamilleT2, RoleColonneOrientation::Orientation, 0, grise),
              code);
    ASSERT_TRUE(OrientationsCreer("CAP", 1));
    const uint32_t autre = StockageNumeroRecordCourant(UniteOrientations().Table());
    ASSERT_EQ(ModifierOrientationEtapes({classe.back()}, 1, 2, autre, {}), 1u);
    ActualiserSaisieOrientation();
    EXPECT_EQ(Ecran()->TexteCellule(kListeDemandeFamilleT2, RoleColonneOrientation::Orientation, 0, grise),
              code);
    // wish 2: every pupil has wish 1, so the row is open; one pupil's wish 2 differs from the others' none
    EXPECT_EQ(Ecran()->TexteCellule(kListeDemandeFamilleT2, RoleColonneOrientation::Orientation, 1, grise),
              TraduireCle("EcnAffOrientationxxxx"));
    EXPECT_FALSE(grise);
    // wish 3: the others lack wish 2
    EXPECT_EQ(Ecran()->TexteCellule(kListeDemandeFamilleT2, RoleColonneOrientation::Orientation, 2, grise),
              "");
    EXPECT_TRUE(grise);
    ASSERT_EQ(ModifierOrientationEtapes({classe.front()}, 1, 1, autre, {}), 1u);
    ActualiserSaisieOrientation();
    EXPECT_EQ(Ecran()->TexteCellule(kListeDemandeFamilleT2, RoleColonneOrientation::Orientation, 0, grise),
              TraduireCle("EcnAffOrientationxxxx"));
    std::string favorable;
    TexteAvisOrientationCourt(kAvisFavorable, favorable);
    EXPECT_EQ(Ecran()->TexteCellule(kListeReponseT2, RoleColonneOrientation::Reponse, 0, grise), favorable)
        << "the answers stay shared";

    // saved, closed and opened again
    std::vector<uint32_t> avant;
    for (uint32_t eleve : classe)
        avant.push_back(LireImageOrientationEleve(eleve).Entree(1, 1)->Entree.Orientation);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    for (size_t n = 0; n < classe.size(); ++n) {
        const ImageOrientationEleve i = LireImageOrientationEleve(classe[n]);
        ASSERT_NE(i.Entree(3, 1), nullptr) << classe[n];
        EXPECT_EQ(i.Entree(1, 1)->Entree.Orientation, avant[n]);
    }
    EXPECT_EQ(avant.front(), autre);
    EXPECT_EQ(avant.back(), orientation);
}

// The zone of a council decision, chosen in the zones picker: refused while a pupil's decision
// names no establishment; then given to both pupils and to the establishment itself; a cancelled
// picker changes nothing; saved and opened again.
TEST_F(SaisieOrientationDemo, LaZoneDUneDecisionVaAussiASonEtablissement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(2));
    const uint32_t orientation = LierOrientationsAuNiveau();
    ASSERT_NE(orientation, 0u);
    const std::vector<uint32_t> eleves = ElevesCourants();
    ASSERT_EQ(eleves.size(), 2u);
    ASSERT_EQ(ModifierOrientationEtapes(eleves, kGenreDecisionConseil, 1, orientation, {}), 2u);
    if (ReferencesRangees(ReferenceRangee::Zone).size() < 2) {
        ASSERT_TRUE(ZonesCreer("Zone A"));
        ASSERT_TRUE(ZonesCreer("Zone B"));
    }
    const auto zones = ReferencesRangees(ReferenceRangee::Zone);
    ASSERT_GE(zones.size(), 2u);
    ASSERT_TRUE(EtablissementsAccueilCreer("0750002B", "Lycee Hugo", "75", "Paris"));
    const uint32_t etablissement = NumeroCourant(UniteEtablissementsAccueil());
    ASSERT_EQ(ModifierEtablissementEtapes({eleves.front()}, kGenreDecisionConseil, etablissement), 1u);
    ActualiserSaisieOrientation();
    const auto zoneDe = [](uint32_t eleve) {
        const EntreeOrientationLue* e = LireImageOrientationEleve(eleve).Entree(kGenreDecisionConseil, 1);
        return e ? e->Entree.Zone : ~0u;
    };
    const auto zoneEtablissement = [etablissement] {
        const std::optional<EtablissementAccueil> e = LireEnregistrement<EtablissementAccueil>(etablissement);
        return e ? e->Zone : ~0u;
    };
    int ouvertures = 0;
    const auto cliquerZone = [&](int ligne) {
        return [&, ligne](TFicheSecondeSelection* d) {
            ++ouvertures;
            if (ligne == 0)
                return QTest::keyClick(d, Qt::Key_Escape);
            vcl::TRect r;
            TVyxStringList* l = d->ListeSecondeSelection;
            l->RectangleCellule(0, ligne + l->FixedRows() - 1, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        };
    };
    {
        test::Repondeur<TFicheSecondeSelection> script{cliquerZone(2)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDecisionConseil, "DC6", 0));
    }
    EXPECT_EQ(ouvertures, 0) << "the second pupil's decision names no establishment";

    ASSERT_EQ(ModifierEtablissementEtapes(eleves, kGenreDecisionConseil, etablissement), 2u);
    ActualiserSaisieOrientation();
    const uint32_t avant = zoneDe(eleves.front());
    {
        test::Repondeur<TFicheSecondeSelection> script{cliquerZone(0)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDecisionConseil, "DC6", 0));
    }
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(zoneDe(eleves.front()), avant) << "cancelled";
    {
        test::Repondeur<TFicheSecondeSelection> script{cliquerZone(2)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDecisionConseil, "DC6", 0));
    }
    EXPECT_EQ(ouvertures, 2);
    for (uint32_t eleve : eleves)
        EXPECT_EQ(zoneDe(eleve), zones[1].Numero) << eleve;
    EXPECT_EQ(zoneEtablissement(), zones[1].Numero);
    bool grise = false;
    EXPECT_EQ(Ecran()->TexteCellule(kListeDecisionConseil, RoleColonneOrientation::Zone, 0, grise), zones[1].Libelle);
    test::SauverImage(f, "orientation-saisie-zone-decision-administrateur");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    for (uint32_t eleve : eleves)
        EXPECT_EQ(zoneDe(eleve), zones[1].Numero) << eleve;
    EXPECT_EQ(zoneEtablissement(), zones[1].Numero);
}

// The settings' pages opened from the menu while the entry screen shows: the levels page on the
// level of the screen's class with the orientation of the row last clicked chosen, the specialities
// page on that orientation.
TEST_F(SaisieOrientationDemo, LesParametresSOuvrentSurLOrientationCourante) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    const uint32_t orientation = LierOrientationsAuNiveau();
    ASSERT_NE(orientation, 0u);
    const std::vector<uint32_t> un = ElevesCourants();
    ASSERT_EQ(ModifierOrientationEtapes(un, kGenreDemandeEtape1, 1, orientation, {}), 1u);
    ActualiserSaisieOrientation();
    // the request's row clicked
    {
        TVyxStringList* l = Ecran()->Listes[kListeDemandeFamilleT2]->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(OrientationCouranteSaisieOrientation(), orientation);
    const std::optional<Classe> classe = LireEnregistrement<Classe>(ClassesSelectionnees().front());
    ASSERT_TRUE(classe && classe->Niveau > 1);

    const auto dansLaFenetre = [](const char* commande, const std::function<void()>& pendant) {
        QAction* a = FicheMenus()->Action(commande);
        ASSERT_TRUE(a && a->isEnabled()) << commande;
        bool vu = false;
        QTimer attente;
        QObject::connect(&attente, &QTimer::timeout, [&] {
            if (vu || !FicheParamGeneraux || !FicheParamGeneraux->isVisible())
                return;
            vu = true;
            attente.stop();
            pendant();
            if (FicheParamGeneraux->isVisible())
                QTest::mouseClick(FicheParamGeneraux->BtnFermer, Qt::LeftButton);
        });
        attente.start(5);
        a->trigger();
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(vu) << commande;
    };
    dansLaFenetre("CmdParametresOrientationNiveaux", [&] {
        ASSERT_NE(FicheFamilleOrientation, nullptr);
        TFicheFamilleOrientation& p = *FicheFamilleOrientation;
        EXPECT_EQ(p.NiveauChoisi, classe->Niveau);
        ASSERT_EQ(p.ListeFamille->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(p.Niveaux[size_t(p.ListeFamille->LigneSelectionnee(1) - 1)], classe->Niveau);
        ASSERT_EQ(p.ListeDestination->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(p.Destination[size_t(p.ListeDestination->LigneSelectionnee(1) - 1)], orientation);
        test::SauverImage(FicheParamGeneraux, "parametres-orientation-niveau-de-la-saisie-administrateur");
    });
    dansLaFenetre("CmdParametresOrientationSpecialites", [&] {
        ASSERT_NE(FicheSpecialiteOrientation, nullptr);
        TFicheSpecialiteOrientation& p = *FicheSpecialiteOrientation;
        EXPECT_EQ(p.OrientationChoisie, orientation);
        ASSERT_EQ(p.ListeOrientation->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(p.Orientations[size_t(p.ListeOrientation->LigneSelectionnee(1) - 1)], orientation);
        test::SauverImage(FicheParamGeneraux, "parametres-orientation-specialites-de-la-saisie-administrateur");
    });
}

TEST_F(SaisieOrientationDemo, DecocherLAppelDemandeEtNonLaisseLaCaseCochee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(3));
    const std::vector<uint32_t> eleves = ElevesCourants();
    ASSERT_EQ(eleves.size(), 3u);
    ASSERT_EQ(DefinirAppelEleves(eleves, true), 3u);
    ASSERT_EQ(
        ModifierOrientationEtapes({eleves[1]}, kGenreDecisionDefinitive, 1, LierOrientationsAuNiveau(), {}),
        1u);
    ActualiserSaisieOrientation();
    QCheckBox* appel = Ecran()->CBAppel;
    ASSERT_TRUE(appel->isEnabled());
    ASSERT_TRUE(appel->isChecked());
    std::vector<std::string> questions;
    int reponse = vcl::mrNo;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*,
                              bool) {
        questions.push_back(texte);
        return reponse;
    };
    QTest::mouseClick(appel, Qt::LeftButton, {}, QPoint(6, appel->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions.size(), 1u) << "one question for the decision that would go";
    EXPECT_TRUE(appel->isChecked()) << "No leaves the box ticked";
    EXPECT_NE(LireImageOrientationEleve(eleves[1]).Entree(kGenreDecisionDefinitive, 1), nullptr);
    reponse = vcl::mrYes;
    QTest::mouseClick(appel, Qt::LeftButton, {}, QPoint(6, appel->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(appel->isChecked());
    EXPECT_EQ(LireImageOrientationEleve(eleves[1]).Entree(kGenreDecisionDefinitive, 1), nullptr);
    for (uint32_t e : eleves)
        EXPECT_EQ(LireImageOrientationEleve(e).Appel, 0);
}

// The Delete key on a family request asks; No keeps it, Yes deletes it and the requests after it
// move up a rank.
TEST_F(SaisieOrientationDemo, LaToucheSupprimerDemandeEtRenumerote) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    const uint32_t eleve = ElevesCourants().front();
    const uint32_t o = LierOrientationsAuNiveau();
    ASSERT_TRUE(OrientationsCreer("CAP", 1));
    const uint32_t cap = StockageNumeroRecordCourant(UniteOrientations().Table());
    for (uint32_t voeu : {1u, 2u, 3u})
        ASSERT_EQ(ModifierOrientationEtapes({eleve}, 1, voeu, voeu == 3 ? cap : o, {}), 1u);
    ActualiserSaisieOrientation();
    std::vector<std::string> questions;
    int reponse = vcl::mrNo;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*,
                              bool) {
        questions.push_back(texte);
        return reponse;
    };
    TVyxStringList* l = Ecran()->Listes[kListeDemandeFamilleT2]->Liste;
    const auto supprimerLigne2 = [&] {
        vcl::TRect r;
        l->RectangleCellule(0, 1 + l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        QTest::keyClick(l->Client(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
    };
    supprimerLigne2();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(LireImageOrientationEleve(eleve).Entree(1, 3), nullptr) << "No keeps the requests";
    reponse = vcl::mrYes;
    supprimerLigne2();
    ASSERT_EQ(questions.size(), 2u);
    const ImageOrientationEleve i = LireImageOrientationEleve(eleve);
    ASSERT_NE(i.Entree(1, 2), nullptr);
    EXPECT_EQ(i.Entree(1, 2)->Entree.Orientation, cap) << "wish 3 became wish 2";
    EXPECT_EQ(i.Entree(1, 3), nullptr);
}

// One pupil whose second-step wish 1 and council opinion name the same orientation with different
// specialities: only the speciality cell of that row is red, its hint the difference; a comment's
// cell hints its whole text.
TEST_F(SaisieOrientationDemo, DifferenceAvecLAvisDuConseilEnRouge) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    const uint32_t eleve = ElevesCourants().front();
    const uint32_t o = LierOrientationsAuNiveau();
    ASSERT_TRUE(SpecialitesCreer("Vente", o));
    const uint32_t vente = StockageNumeroRecordCourant(UniteSpecialites().Table());
    ASSERT_EQ(ModifierOrientationEtapes({eleve}, kGenreDemandeEtape2, 1, o, {}), 1u);
    ASSERT_EQ(ModifierSpecialiteEtapes({eleve}, kGenreDemandeEtape2, 1, vente), 1u);
    ASSERT_EQ(ModifierOrientationEtapes({eleve}, kGenreAvisConseil, 1, o, {}), 1u);
    ASSERT_EQ(
        ModifierCommentaireEtapes({eleve}, kGenreAvisConseil, 1, "Un long commentaire\r\nsur deux lignes"),
        1u);
    ActualiserSaisieOrientation();
    EXPECT_FALSE(Ecran()->OrientationDiffere);
    EXPECT_FALSE(Ecran()->NatureDiffere);
    EXPECT_TRUE(Ecran()->SpecialiteDiffere);
    EXPECT_FALSE(Ecran()->OptionDiffere);
    EXPECT_EQ(Ecran()->BulleCellule(kListeDemandeFamilleT3, "DF2Specialite", 0),
              TraduireCle("EcnAffOrientationOrientationDiffere"));
    EXPECT_EQ(Ecran()->BulleCellule(kListeDemandeFamilleT3, "DF2Libelle", 0), "");
    EXPECT_EQ(Ecran()->BulleCellule(kListeDemandeFamilleT3, "DF2Specialite", 1), "");
    EXPECT_EQ(Ecran()->BulleCellule(kListeAvisConseil, "3_1", 0), "Un long commentaire\r\nsur deux lignes");
    bool grise = false;
    EXPECT_EQ(Ecran()->TexteCellule(kListeAvisConseil, RoleColonneOrientation::Commentaire, 0, grise),
              "Un long commentaire sur deux lignes");
    test::SauverImage(f, "orientation-difference-avis-administrateur");
}

// The title's photo button shows the first selected pupil's photo in the guidance slot and hides it
// again; the answer and establishment captions carry their hints, and the chooser's buttons theirs,
// accents read right.
TEST_F(SaisieOrientationDemo, BoutonPhotoEtBullesDesTitres) {
    // the user's photo settings put back after the test
    ::essai::GardeCrochet<std::array<EmplacementPhoto, kNombreEmplacementsPhoto>> garde{EmplacementsPhoto};
    EmplacementsPhoto = {};
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    QToolButton* photo = Ecran()->BtnPhoto;
    ASSERT_TRUE(photo->isVisible());
    ASSERT_TRUE(photo->isEnabled());
    EXPECT_EQ(photo->toolTip(), win::ToQString(TraduireCle("EcnAffOrientationPhotoEleve")));
    ASSERT_NE(FenetrePhoto(), nullptr);
    EXPECT_FALSE(FenetrePhoto()->isVisible());
    QTest::mouseClick(photo, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(EmplacementsPhoto[9].Affichee);
    EXPECT_TRUE(FenetrePhoto()->isVisible());
    EXPECT_EQ(FenetrePhoto()->Emplacement, 9);
    test::SauverImage(f, "orientation-photo-administrateur");
    QTest::mouseClick(photo, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(EmplacementsPhoto[9].Affichee);
    EXPECT_FALSE(FenetrePhoto()->isVisible());
    int reponses = 0, etablissements = 0;
    for (const auto& t : Ecran()->TitresColonnes) {
        const QString bulle = t.Libelle->toolTip();
        if (t.Colonne == "DF1AvisDuConseil" || t.Colonne == "DF2AvisDuConseil")
            reponses += bulle == win::ToQString(TraduireCle("EcnAffOrientationHintReponse"));
        else if (t.Colonne == "DC5")
            etablissements += bulle == win::ToQString(TraduireCle("EcnAffOrientationHintEtab"));
        else
            EXPECT_TRUE(bulle.isEmpty()) << t.Colonne;
    }
    EXPECT_EQ(reponses, 2);
    EXPECT_EQ(etablissements, 1);
    EXPECT_EQ(BoutonVueOrientation(kVueOrientationSaisie)->toolTip(),
              QString::fromUtf8("Saisie de l'orientation par élève"));
    EXPECT_EQ(BoutonVueOrientation(kVueOrientationListe)->toolTip(), QString::fromUtf8("Récapitulatif en liste"));
}

// Pupils of two classes of different levels: no list, the title says why; those of one class again
// show their entries.
TEST_F(SaisieOrientationDemo, DeuxClassesDeNiveauxDifferents) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    // 3A and 4A in the demonstration base
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(0, 0, 2));
    const std::vector<uint32_t> classes = ClassesSelectionnees();
    ASSERT_EQ(classes.size(), 2u);
    const std::optional<Classe> a = LireEnregistrement<Classe>(classes[0]), b = LireEnregistrement<Classe>(classes[1]);
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->Niveau, b->Niveau);
    ASSERT_GE(ElevesCourants().size(), 2u);
    EXPECT_FALSE(Ecran()->PanelFenetreOrientation->isVisible());
    EXPECT_EQ(Ecran()->PanelTitreOrientation->text(), "  " + win::ToQString(TraduireCle("EcnAffOrientationPasLeMemeNiveau")));
    test::SauverImage(f, "orientation-niveaux-differents-administrateur");
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(0));
    EXPECT_TRUE(Ecran()->PanelFenetreOrientation->isVisible());
}

// The pupil file's guidance page docks the entry screen for the file's pupil.
TEST_F(SaisieOrientationDemo, PageOrientationDeLaFicheEleve) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(eleve, 0u);
    ASSERT_TRUE(fiche->OngletVisible(kFicheOrientation));
    essai_demo::CliquerOngletFiche(fiche, kFicheOrientation);
    ASSERT_NE(Ecran(), nullptr) << "the entry screen in the file's page";
    EXPECT_EQ(Ecran()->Eleves, std::vector<uint32_t>{eleve});
    EXPECT_TRUE(Ecran()->PanelFenetreOrientation->isVisibleTo(fiche));
    test::SauverImage(f, "orientation-fiche-eleve-administrateur");
    essai_demo::QuitterFicheEleve(fiche);
    EXPECT_EQ(Ecran(), nullptr) << "the page left, the screen goes";
}

// The panels "1" to "4" stand left of the four rows of each step's family requests, each beside its
// row, clear of the list's caption.
TEST_F(SaisieOrientationDemo, LesNumerosDesRangeesDeDemandes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    ASSERT_TRUE(Ecran()->PanelFenetreOrientation->isVisible());
    for (int k = 0; k < 2; ++k) {
        const int liste = k == 0 ? kListeDemandeFamilleT2 : kListeDemandeFamilleT3;
        TVyxSortedStringList* l = Ecran()->Listes[size_t(liste)];
        QLabel* titre = nullptr;
        for (const auto& [libelle, de] : Ecran()->TitresListes)
            if (de == liste)
                titre = libelle;
        ASSERT_NE(titre, nullptr);
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE("step " + std::to_string(k + 1) + ", row " + std::to_string(r + 1));
            QLabel* n = Ecran()->NumerosRangees[size_t(k)][size_t(r)];
            ASSERT_NE(n, nullptr);
            EXPECT_TRUE(n->isVisible());
            EXPECT_EQ(n->text(), QString::number(r + 1));
            ASSERT_EQ(n->parentWidget(), l->parentWidget());
            EXPECT_LE(n->geometry().right(), l->x()) << "left of the list";
            EXPECT_FALSE(n->geometry().intersects(titre->geometry())) << "clear of the caption";
            vcl::TRect c;
            l->Liste->RectangleCellule(0, r + l->Liste->FixedRows(), c);
            const QPoint haut = l->Liste->Client()->mapTo(l->parentWidget(), QPoint(c.Left, c.Top));
            const int milieu = n->geometry().center().y();
            EXPECT_GE(milieu, haut.y()) << "beside its row";
            EXPECT_LT(milieu, haut.y() + (c.Bottom - c.Top));
        }
    }
    // every caption left of a list keeps its words whole
    for (const auto& [titre, liste] : Ecran()->TitresListes)
        for (const QString& mot : titre->text().split(' ', Qt::SkipEmptyParts))
            EXPECT_LE(titre->fontMetrics().horizontalAdvance(mot), titre->width())
                << "list " << liste << ": " << mot.toStdString();
    test::SauverImage(f, "orientation-numeros-rangees-administrateur");
}

// A class without level, outside teacher mode: the orientation cell asks for the class's level
// first. Cancelled, nothing changes; a level chosen is given to the class, then the orientations
// picker makes the request.
TEST_F(SaisieOrientationDemo, UneClasseSansNiveauDemandeSonNiveau) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    const uint32_t orientation = LierOrientationsAuNiveau();
    ASSERT_NE(orientation, 0u);
    const uint32_t classe = ClassesSelectionnees().front(), eleve = ElevesCourants().front();
    const uint32_t niveau = LireEnregistrement<Classe>(classe)->Niveau;
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(0));
    }
    ActualiserSaisieOrientation();
    std::vector<std::string> titres;
    int ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> script{[&](TFicheSelection* d) {
            titres.push_back(d->Caption());
            QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        }};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 0));
    }
    ASSERT_EQ(titres.size(), 1u) << "the levels picker alone";
    EXPECT_EQ(LireEnregistrement<Classe>(classe)->Niveau, 0u) << "cancelled: no level";
    EXPECT_EQ(LireImageOrientationEleve(eleve).Entree(1, 1), nullptr);
    {
        const auto niveauPuisOrientation = Choisir(niveau, ouvertures), orientationChoisie = Choisir(orientation, ouvertures);
        test::Repondeur<TFicheSelection> script{[&](TFicheSelection* d) {
            titres.push_back(d->Caption());
            (ouvertures == 0 ? niveauPuisOrientation : orientationChoisie)(d);
        }};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 0));
    }
    EXPECT_EQ(ouvertures, 2) << "the levels, then the orientations";
    ASSERT_EQ(titres.size(), 3u);
    EXPECT_EQ(titres[0], titres[1]) << "the same levels picker";
    EXPECT_EQ(titres[2], "Orientations");
    EXPECT_EQ(LireEnregistrement<Classe>(classe)->Niveau, niveau) << "the level given to the class";
    ASSERT_NE(LireImageOrientationEleve(eleve).Entree(1, 1), nullptr);
    EXPECT_EQ(LireImageOrientationEleve(eleve).Entree(1, 1)->Entree.Orientation, orientation);
    test::SauverImage(f, "orientation-niveau-donne-a-la-classe-administrateur");
}

// The pupil file's guidance page on the groups page of the data tab: the group clicked off, no group
// is chosen, the lists go and the title asks for a group in red; clicked on again, the title no
// longer does.
TEST_F(SaisieOrientationDemo, LaPageDesGroupesSansGroupeDemandeUnGroupe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheOrientation));
    essai_demo::CliquerOngletFiche(fiche, kFicheOrientation);
    ASSERT_NE(Ecran(), nullptr);
    ASSERT_TRUE(Ecran()->PanelFenetreOrientation->isVisibleTo(fiche));
    const QString groupe = "  " + win::ToQString(TraduireCle("EcnAffBulletinSelectionnezGroupe"));
    ASSERT_NE(Ecran()->PanelTitreOrientation->text(), groupe);
    QListWidget* groupes = FicheListeGroupes()->Liste;
    ASSERT_EQ(GroupesSelectionnes().size(), 1u);
    QListWidgetItem* latin = groupes->selectedItems().value(0);
    ASSERT_NE(latin, nullptr);
    const auto basculer = [&] {
        QTest::mouseClick(groupes->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          groupes->visualItemRect(latin).center());
        essai_coquille::TournerJusquAOisivete();
    };
    basculer();
    ASSERT_TRUE(GroupesSelectionnes().empty());
    ASSERT_NE(Ecran(), nullptr) << "the file's page keeps the screen";
    EXPECT_FALSE(Ecran()->PanelFenetreOrientation->isVisibleTo(fiche));
    EXPECT_EQ(Ecran()->PanelTitreOrientation->text(), groupe);
    EXPECT_TRUE(Ecran()->PanelTitreOrientation->styleSheet().contains("red"));
    test::SauverImage(f, "orientation-fiche-sans-groupe-administrateur");
    basculer();
    ASSERT_EQ(GroupesSelectionnes().size(), 1u);
    ASSERT_NE(Ecran(), nullptr);
    EXPECT_NE(Ecran()->PanelTitreOrientation->text(), groupe);
    essai_demo::QuitterFicheEleve(fiche);
}

// The head teacher of the first class, logged in through the teacher's entry: the tab, his class,
// a request entered for one of its pupils, made by a teacher.
// The teacher's login lives as long as the fixture: the base is closed before it is put back.
class SaisieOrientationEnseignantDemo : public SaisieOrientationDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant},
        motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

TEST_F(SaisieOrientationEnseignantDemo, LeProfesseurPrincipalSaisitPourSesEleves) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    ASSERT_NE(FicheListeClasses(), nullptr);
    ASSERT_FALSE(FicheListeClasses()->Lignes.empty());
    const uint32_t classe = FicheListeClasses()->Lignes.front();
    // the class's head teacher, as the classes' page names him
    constexpr uint32_t kPrincipal = 2;
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(kPrincipal));
    }
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kPrincipal));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kPrincipal, false));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    ASSERT_EQ(ClassesSelectionnees(), std::vector<uint32_t>{classe});
    const uint32_t eleve = ElevesCourants().front();
    const uint32_t orientation = LierOrientationsAuNiveau();
    ASSERT_NE(orientation, 0u);
    ActualiserSaisieOrientation();
    EXPECT_TRUE(Ecran()->CBAppel->isEnabled()) << "the head teacher may enter his pupils' guidance";
    int ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> script{Choisir(orientation, ouvertures)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 0));
    }
    EXPECT_EQ(ouvertures, 1);
    const ImageOrientationEleve i = LireImageOrientationEleve(eleve);
    ASSERT_NE(i.Entree(1, 1), nullptr);
    EXPECT_EQ(i.Entree(1, 1)->Entree.Origine, 3) << "entered in teacher mode";
    test::SauverImage(f, "orientation-saisie-professeur-principal");
}

// The same head teacher with a pupil of a class he does not head: the tab lets him look, the lists
// refuse every change.
TEST_F(SaisieOrientationEnseignantDemo, LeProfesseurPrincipalNeChangePasLesElevesDUneAutreClasse) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    ASSERT_NE(FicheListeClasses(), nullptr);
    ASSERT_GE(FicheListeClasses()->Lignes.size(), 2u);
    const uint32_t sienne = FicheListeClasses()->Lignes.front();
    constexpr uint32_t kPrincipal = 2;
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), sienne));
        ASSERT_TRUE(ModifierProfPrincipalClasse(kPrincipal));
    }
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kPrincipal));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kPrincipal, false));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1, 1));
    const std::vector<uint32_t> classes = ClassesSelectionnees();
    ASSERT_EQ(classes.size(), 1u);
    ASSERT_NE(classes.front(), sienne);
    const uint32_t eleve = ElevesCourants().front();
    const uint32_t orientation = LierOrientationsAuNiveau();
    ASSERT_NE(orientation, 0u);
    ActualiserSaisieOrientation();
    EXPECT_FALSE(Ecran()->CBAppel->isEnabled());
    EXPECT_EQ(Ecran()->Listes[kListeDemandeFamilleT2]->cursor().shape(), Qt::ForbiddenCursor);
    int ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> script{Choisir(orientation, ouvertures)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 0));
    }
    EXPECT_EQ(ouvertures, 0);
    EXPECT_EQ(LireImageOrientationEleve(eleve).Entree(1, 1), nullptr);
    test::SauverImage(f, "orientation-saisie-professeur-autre-classe");
}

// The supervisor makes a teachers' profile on the profiles screen that leaves the teacher's entry
// alone, gives it to a teacher in the teachers' list and makes him head teacher of the first class;
// the base saved, the teacher logs in through the teacher's entry. What guidance he may touch comes
// from heading the class alone.
class SaisieOrientationProfilALEcranDemo : public SaisieOrientationEnseignantDemo {
public:
    static constexpr uint32_t kPrincipalALEcran = 2;
    uint32_t classe = 0;
    void ConnecterPrincipal(bool classeSansNiveau) {
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
        ASSERT_TRUE(AtteindrePageProfesseurs());
        ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
        const uint32_t profil = ::essai::CreerProfilALEcran("Principal orientation");
        ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
        ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({}));
        test::SauverImage(f, "profil-principal-orientation-superviseur");
        ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
        ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(kPrincipalALEcran, profil));
        ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
        ASSERT_NE(FicheListeClasses(), nullptr);
        ASSERT_FALSE(FicheListeClasses()->Lignes.empty());
        classe = FicheListeClasses()->Lignes.front();
        {
            TPositionSauvee position(UniteClasses().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
            ModifierProfsPrincipauxClasse(kPrincipalALEcran, 0);
            if (classeSansNiveau) {
                ASSERT_TRUE(ModifierNiveauClasse(0));
            }
        }
        // what the settings pages show him: an orientation of the class's level with a speciality,
        // a receiving establishment
        if (!classeSansNiveau) {
            ASSERT_TRUE(OrientationsCreer("2GTP", 2));
            const uint32_t o = NumeroCourant(UniteOrientations());
            ASSERT_TRUE(LierOrientationNiveau(o, LireEnregistrement<Classe>(classe)->Niveau));
            ASSERT_NE(CreerSpecialiteOrientation(o, "GENERALE"), 0u);
            ASSERT_TRUE(CreerEtablissementAccueil("59", "LYCEE FAIDHERBE", "LILLE"));
        }
        ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kPrincipalALEcran, true));
    }
};

// A class without level: the head teacher is not asked for one, he goes on to the orientations
// picker (his teacher's flag stays down: the program reads none at his login); the picker cancelled
// makes nothing, and the class keeps no level.
TEST_F(SaisieOrientationProfilALEcranDemo, UneClasseSansNiveauMeneLeProfesseurAuxOrientations) {
    ASSERT_NO_FATAL_FAILURE(ConnecterPrincipal(true));
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    ASSERT_EQ(ClassesSelectionnees(), std::vector<uint32_t>{classe});
    ASSERT_EQ(LireEnregistrement<Classe>(classe)->Niveau, 0u);
    const uint32_t eleve = ElevesCourants().front();
    ASSERT_FALSE(Ecran()->SaisieInterdite()) << "the head teacher may enter his pupils' guidance";
    messages.clear();
    std::string titre;
    int ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> script{[&](TFicheSelection* d) {
            ++ouvertures;
            titre = d->Caption();
            QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        }};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 0));
    }
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(titre, "Orientations") << "the orientations picker, not the levels one";
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(LireImageOrientationEleve(eleve).Entree(1, 1), nullptr) << "nothing made";
    EXPECT_EQ(LireEnregistrement<Classe>(classe)->Niveau, 0u);
    test::SauverImage(f, "orientation-classe-sans-niveau-professeur-principal");
}

// The settings' guidance pages opened by the head teacher from the "ORIENTATION" sub-menu: the
// academy's orientations covered, no creation row nor delete button on any page, no "Modifier" panel
// over the specialities' options; his gestures change nothing.
TEST_F(SaisieOrientationProfilALEcranDemo, LeProfesseurVoitLesParametresSansLesChanger) {
    ASSERT_NO_FATAL_FAILURE(ConnecterPrincipal(false));
    ASSERT_TRUE(ModeEnseignant());
    const size_t niveaux = NiveauxParNom().size(), etablissements = EtablissementsParDepartement().size();
    const auto dansLaFenetre = [](const char* commande, const std::function<void()>& pendant) {
        QAction* a = FicheMenus()->Action(commande);
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled()) << commande;
        bool vu = false;
        QTimer attente;
        QObject::connect(&attente, &QTimer::timeout, [&] {
            if (vu || !FicheParamGeneraux || !FicheParamGeneraux->isVisible())
                return;
            vu = true;
            attente.stop();
            pendant();
            if (FicheParamGeneraux->isVisible())
                QTest::mouseClick(FicheParamGeneraux->BtnFermer, Qt::LeftButton);
        });
        attente.start(5);
        a->trigger();
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(vu) << commande;
    };
    const auto doubleCliquer = [](TVyxSortedStringList* l, int ligne) {
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows() + ligne - 1, r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->Liste->Client(), Qt::LeftButton, {}, p);
        essai_coquille::TournerJusquAOisivete();
        QTest::keyClick(l->Liste->Client(), Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
    };
    messages.clear();
    dansLaFenetre("CmdParametresOrientationNiveaux", [&] {
        ASSERT_NE(FicheFamilleOrientation, nullptr);
        TFicheFamilleOrientation& p = *FicheFamilleOrientation;
        EXPECT_FALSE(p.Modifiable);
        EXPECT_TRUE(p.PanelCache->isVisibleTo(&p));
        EXPECT_TRUE(p.PanelCache->geometry().contains(p.ListeDestination->geometry()))
            << "the academy's list covered";
        EXPECT_FALSE(p.PanelToutesLesOrientations->isVisibleTo(&p));
        EXPECT_EQ(p.ListeFamille->Liste->FixedRows(), 0) << "no creation row";
        EXPECT_FALSE(p.ButtonSuppressionSelection->isVisibleTo(&p));
        EXPECT_EQ(::essai::RepondreSaisies({}, [&] { doubleCliquer(p.ListeFamille, niveaux); }), 0);
        // his class's level shows its orientation, which he may not unlink
        const uint32_t niveau = LireEnregistrement<Classe>(classe)->Niveau;
        const auto n = std::find(p.Niveaux.begin(), p.Niveaux.end(), niveau);
        ASSERT_NE(n, p.Niveaux.end());
        doubleCliquer(p.ListeFamille, int(n - p.Niveaux.begin()) + 1);
        ASSERT_EQ(p.Origine.size(), 1u);
        EXPECT_EQ(p.ListeOrigine->Liste->VyxOptions(), SansSelection);
        QTest::mouseClick(p.BtnAjouter, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(OrientationsDuNiveau(niveau).size(), 1u);
        test::SauverImage(FicheParamGeneraux, "parametres-orientation-niveaux-professeur-principal");
    });
    dansLaFenetre("CmdParametresOrientationSpecialites", [&] {
        ASSERT_NE(FicheSpecialiteOrientation, nullptr);
        TFicheSpecialiteOrientation& p = *FicheSpecialiteOrientation;
        EXPECT_FALSE(p.Modifiable);
        EXPECT_FALSE(p.PanelModifier->isVisibleTo(&p)) << "no Modifier panel";
        ASSERT_EQ(p.Orientations.size(), 1u);
        doubleCliquer(p.ListeOrientation, 1);
        ASSERT_EQ(p.Specialites.size(), 1u);
        EXPECT_EQ(p.ListeSpecialite->Liste->FixedRows(), 1) << "the titles, no creation row";
        EXPECT_EQ(::essai::RepondreSaisies({}, [&] { doubleCliquer(p.ListeSpecialite, 1); }), 0);
        EXPECT_EQ(SpecialitesEditees(p.Orientations.front()).size(), 1u);
        test::SauverImage(FicheParamGeneraux, "parametres-orientation-specialites-professeur-principal");
    });
    dansLaFenetre("CmdParametresOrientationEtablissements", [&] {
        ASSERT_NE(FicheEtablissementAccueil, nullptr);
        TFicheEtablissementAccueil& p = *FicheEtablissementAccueil;
        EXPECT_FALSE(p.Modifiable);
        EXPECT_EQ(p.ListeEtablissementAccueil->Liste->FixedRows(), 0);
        EXPECT_FALSE(p.BtnSupprimerEtablissement->isVisibleTo(&p));
        EXPECT_FALSE(p.BtnSupprimerLangue->isVisibleTo(&p));
        ASSERT_EQ(etablissements, 1u);
        EXPECT_EQ(::essai::RepondreSaisies({}, [&] { doubleCliquer(p.ListeEtablissementAccueil, 1); }), 0);
        test::SauverImage(FicheParamGeneraux, "parametres-orientation-etablissements-professeur-principal");
    });
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(NiveauxParNom().size(), niveaux);
    EXPECT_EQ(EtablissementsParDepartement().size(), etablissements);
    EXPECT_FALSE(BaseModifiee());
}

enum class QuiSaisieOrientation { SansDroit, Consultation };

class SaisieOrientationLectureDemo : public SaisieOrientationDemo,
                                     public ::testing::WithParamInterface<QuiSaisieOrientation> {};

TEST_P(SaisieOrientationLectureDemo, ListesEnLectureSeule) {
    const bool consultation = GetParam() == QuiSaisieOrientation::Consultation;
    if (consultation) {
        connexion_.emplace();
        ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    } else {
        ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesOrientation}, 1024, 700));
    }
    ASSERT_NO_FATAL_FAILURE(AtteindreSaisie());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(1));
    ASSERT_EQ(ElevesCourants().size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    EXPECT_FALSE(Ecran()->CBAppel->isEnabled());
    EXPECT_EQ(Ecran()->Listes[kListeDemandeFamilleT2]->cursor().shape(), Qt::ForbiddenCursor);
    int ouvertures = 0;
    {
        test::Repondeur<TFicheSelection> script{Choisir(0, ouvertures)};
        ASSERT_NO_FATAL_FAILURE(EditerCellule(kListeDemandeFamilleT2, "DF1Libelle", 0));
    }
    EXPECT_EQ(ouvertures, 0);
    EXPECT_EQ(LireImageOrientationEleve(eleve).Entree(1, 1), nullptr);
    test::SauverImage(f, std::string("orientation-saisie-") + (consultation ? "consultation" : "sans-droit"));
}

INSTANTIATE_TEST_SUITE_P(Utilisateurs, SaisieOrientationLectureDemo,
                         ::testing::Values(QuiSaisieOrientation::SansDroit,
                                           QuiSaisieOrientation::Consultation));

} // namespace
} // namespace tvl
