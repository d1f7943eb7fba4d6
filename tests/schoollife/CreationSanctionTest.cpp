// The sanction creation dialog over the fixture's classes, pupils clicked in the docked pupil panel
// and the dialog driven with the mouse and the keys, the base checked afterwards: three pupils each
// given a new pupil file; one pupil's sanction put in his existing behaviour file, which takes its
// reason, or a new one all the same; each sanction and its file in one update; when the file part
// shows, as a table; the Valider rule as a sequence of clicks; the chosen nature kept across the
// settings; the date opening and typed on a closed day; who gets the dialog and its creation rows,
// users logged in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CreationSanction.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/EssaiCours.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"
#include "dialogs/Attente.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

double aujourdhuiCreationSanctionEssai = 0;
// Half a day is added so that today comes with a time of day, here noon. A dialog that kept the
// time would give a date 0.5 greater than Q::Jour(6, 10) and fail the exact comparisons below.
double AujourdhuiCreationSanctionEssai() { return aujourdhuiCreationSanctionEssai + 0.5; }

// Holds a base with known reasons and natures, the pupil panel in a host window, and the global
// hooks turned towards this object. A test connects a user, selects pupils with ChoisirEleves,
// then calls Executer, whose gesture drives the dialog. The base is read back afterwards through
// SanctionsDe, NumeroSanction and DossiersDe. Each hook or global that SetUp overwrites through a
// pointer or a lambda on this object has a GardeCrochet member beside it.
class CreationSanctionEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    TDispositionFenetrePrincipale disposition;
    QWidget hote;
    std::vector<std::string> messages;
    // The (tab, page) pairs with which the settings were asked to open, in the order of the
    // requests.
    std::vector<std::pair<int, int>> parametres;
    // The rows of sanctions that the creation fills. The global designation points at this member,
    // so TearDown withdraws it before the member goes.
    LignesSanctionsEcran lignes;
    // Record numbers, not positions: the first three are reasons, the last two natures. They mean
    // nothing until SetUp has run.
    uint32_t bagarre = 0, insolence = 0, malaise = 0, avertissement = 0, blame = 0;

    // The parent fixture goes first, since the calendar copied into the base's parameters comes
    // from it. The natures and places must exist before they are looked up, and the rows must be
    // designated before they are created.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        // Monday comes first, so Saturday and Sunday are closed. The date tests count on it:
        // Saturday 3 October goes back to Friday the 2nd.
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        // Messages are noted and answered with OK at once, so none waits for a click. A test can
        // then require that none appeared, or look for the words of one.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // The defaults are made only in an empty table, which avoids doubling natures that the
        // base already has.
        if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        // A successful search leaves the nature found as the table's current record, and its
        // number is read from there. Another move in that table between the two lines would give
        // the wrong number.
        ASSERT_TRUE(NaturesSanctionTrouverParLibelle(TraduireCle("TvlNatureSanctionAvertissement")));
        avertissement = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
        ASSERT_TRUE(NaturesSanctionTrouverParLibelle(TraduireCle("TvlNatureSanctionBlame")));
        blame = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
        bagarre = Objet_("Bagarre", 0);
        insolence = Objet_("Insolence", 0);
        malaise = Objet_("Malaise", 1); // health: never a sanction's reason
        DesignerLignesSanctions(&lignes);
        CreerLignesSanctions();
        // Tuesday 6 October
        aujourdhuiCreationSanctionEssai = Q::Jour(6, 10);
        AujourdhuiPeriodes = AujourdhuiCreationSanctionEssai;
        OngletCourant = 7;
        DispositionFenetrePrincipale = &disposition;
        disposition.ZoneTravail.Hauteur = 610;
        // The host is shown because the pupil panel is placed inside it, and a child of a hidden
        // window is not visible.
        hote.resize(420, 640);
        hote.show();
    }
    // The panel, the open dialogs and the rows go while the parent's base still stands, and the
    // parent is torn down last. Some tests have already taken the panel away at the end of their
    // loop, so its removal here may be the second one.
    void TearDown() override {
        RetirerPanelElevesSelection();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        LibererLignesSanctions();
        DesignerLignesSanctions(nullptr);
        EssaiEmploiDuTemps::TearDown();
    }
    // Makes the general settings available without opening a window: each request is only noted in
    // parametres. A test that needs the settings to change something replaces the opening function
    // after this call.
    void OffrirParametres() {
        AdministrationEcrans.ParametresGenerauxOfferts = [] { return true; };
        AdministrationEcrans.OuvrirParametresGeneraux = [this](int onglet, int page) {
            parametres.emplace_back(onglet, page);
            return int32_t(0);
        };
    }
    // Category 0 is a behaviour reason, category 1 a health one. The number returned is that of
    // the current record, so it has to be read straight after the creation, which leaves the new
    // reason current.
    static uint32_t Objet_(const char* libelle, uint8_t categorie) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter(libelle);
        o.Categorie = categorie;
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    // A file of the pupil, without any element.
    static uint32_t Dossier_(uint32_t eleve, uint8_t categorie, uint32_t objet, double date) {
        Dossier d;
        DossierVider(d);
        d.Categorie = categorie;
        d.Eleve = eleve;
        d.Objet = objet;
        d.Date = date;
        // The file takes the first place in name order, positions being counted from 1, or 0 when
        // the base has no place.
        d.Lieu = LieuxDossierNombre() ? StockageRecordALaPosition(UniteLieuxDossier().Table(), 1, UniteLieuxDossier().Description().IndexNom) : 0;
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    // A sanction made beside the dialog, in a new file of its own; that file.
    uint32_t DossierSanctionne_(uint32_t eleve, double date) {
        // The creation leaves the sanction current but does not hand back its file. The file is
        // found by walking the elements that point to the sanction, and stays 0 if there is none.
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = avertissement;
        s.ObjetDossier = bagarre;
        s.Date = date;
        EXPECT_TRUE(SanctionCreerDansDossier(s, bagarre));
        uint32_t dossier = 0;
        ElementsDossierParcourirDe(kElementSanction, StockageNumeroRecordCourant(UniteSanctions().Table()),
                                   [](void* p) {
                                       *static_cast<uint32_t*>(p) = ElementDossierCourant().Dossier;
                                       // True ends the walk at the first element, whereas
                                       // DossiersDe returns false to go on to the next.
                                       return true;
                                   },
                                   &dossier);
        return dossier;
    }

    // Both classes are selected so that pupils of either can be listed together. The first click
    // has no modifier and starts a new selection, the following ones hold Ctrl and add to it:
    // ALICE, BRUNO, CLARA gives a plain click and two with Ctrl, hence three current pupils. The
    // selection must be complete before Executer, which takes its count from it.
    void ChoisirEleves(const std::vector<const char*>& noms) {
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme, e.cinquieme});
        AfficherPanelElevesSelection(&hote);
        DimensionnerPanelElevesSelection();
        ActualiserPanelElevesSelection(true);
        bool premier = true;
        for (const char* nom : noms) {
            CliquerEleve(nom, premier ? Qt::KeyboardModifiers() : Qt::ControlModifier);
            premier = false;
        }
        ASSERT_EQ(ElevesCourants().size(), noms.size());
    }
    // The display order is in the sort table, whose entries lead to the pupils' lines. The walk
    // follows that order from position 1, so the position where the name is found is also the row
    // to click. It ends when no position is left, and the test then fails with the missing name.
    static void CliquerEleve(const std::string& nom, Qt::KeyboardModifiers m) {
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            // Grid rows count from 0 and begin with the fixed ones, while positions count from 1.
            // With one fixed row, position 1 is grid row 1.
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            return;
        }
        ADD_FAILURE() << nom << " is not listed";
    }
    // A row of a list (from 1, below its creation or title row), in that column.
    static void Cliquer(TVyxStringList* l, int position, Qt::KeyboardModifiers m = {}, int colonne = 0) {
        vcl::TRect r;
        // Position 1 falls just after the fixed rows, so the same call suits lists with or without
        // a creation row. Column 0 is the one that ticks in the list of files.
        l->RectangleCellule(colonne, position + l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    // Where a list offers creation, its creation row is grid row 0, among the fixed rows that
    // Cliquer skips.
    static void CliquerCreation(TVyxStringList* l) {
        vcl::TRect r;
        l->RectangleCellule(0, 0, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    static void CliquerBouton(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // The list shows the natures in name order, so the rank in the name index is the row to click.
    // It has to be asked for at the time of the click, since a nature added earlier in the
    // alphabet moves the others down by one.
    static int RangNature(uint32_t nature) {
        return int(StockagePositionDuRecord(UniteNaturesSanction().Table(), nature, UniteNaturesSanction().Description().IndexNom));
    }
    // Only category 0 is counted, as in the dialog's list of reasons, so a health reason such as
    // malaise gives 0. A rank taken over the whole table would be shifted by the health reasons.
    static int RangMotif(uint32_t objet) {
        // The search below moves the reasons table from record to record, so its position is
        // guarded meanwhile.
        TPositionSauvee garde(UniteObjetsDossier().Table());
        for (uint32_t n = 1; n <= ObjetsDossierCompter(0); ++n)
            if (ObjetsDossierAllerAuNieme(n, 0) && StockageNumeroRecordCourant(UniteObjetsDossier().Table()) == objet) return int(n);
        return 0;
    }
    // The responder must exist before the call, which does not return until the dialog has been
    // dealt with. The gesture has to close the dialog by Valider or Annuler. If the user is
    // refused the dialog the gesture does not run, which the rights test detects with a flag set
    // inside it. The result and the positions are those of the creation itself.
    bool Executer(std::function<void(TFicheCreationSanction*)> geste, std::vector<uint32_t>& positions) {
        test::Repondeur<TFicheCreationSanction> r([&](TFicheCreationSanction* f) { geste(f); });
        return CreerSanctionsElevesSelectionnes(uint32_t(ElevesCourants().size()), positions);
    }
    // Returns copies, which stay valid when the table moves on. They come in the table's own
    // order, not by date, and the walk leaves the sanctions table on another record.
    static std::vector<Sanction> SanctionsDe(uint32_t eleve) {
        std::vector<Sanction> v;
        TTableStockage* t = UniteSanctions().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if (SanctionCourante().Eleve == eleve) v.push_back(SanctionCourante());
        return v;
    }
    // The files holding that sanction.
    static std::vector<uint32_t> DossiersDe(uint32_t sanction) {
        // All the files are collected, not just the first, so that a caller can require exactly
        // one and notice a sanction linked twice or not at all.
        std::vector<uint32_t> v;
        ElementsDossierParcourirDe(kElementSanction, sanction,
                                   [](void* p) {
                                       static_cast<std::vector<uint32_t>*>(p)->push_back(ElementDossierCourant().Dossier);
                                       return false;
                                   },
                                   &v);
        return v;
    }
    // A copied sanction does not carry its record number, which the elements use to point to it.
    // It is found again by its Ident; 0 means that no record has it.
    static uint32_t NumeroSanction(const Sanction& s) {
        TTableStockage* t = UniteSanctions().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if (SanctionCourante().Ident == s.Ident) return StockageNumeroRecordCourant(t);
        return 0;
    }
};

// Several pupils: no file part, even for a pupil with a file that could take it, and a new file each.
TEST_F(CreationSanctionEssai, TroisElevesChacunDansUnNouveauDossier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    OffrirParametres();
    // This file could take a sanction. With ALICE alone the dialog would offer it; with three
    // pupils it must be left out.
    const uint32_t dossierAlice = Dossier_(e.alice, 0, bagarre, Q::Jour(1, 10));
    const uint32_t dossiersAvant = DossiersNombre();
    ChoisirEleves({"ALICE", "BRUNO", "CLARA"});
    std::vector<uint32_t> positions;
    std::string caption;
    // The flags start at the opposite of what is expected, so a gesture that never ran cannot pass
    // for a success.
    bool partieDossier = true, avecCreation = false;
    const bool cree = Executer(
        [&](TFicheCreationSanction* f) {
            caption = f->windowTitle().toStdString();
            partieDossier = f->PanelFondDossier->isVisible();
            avecCreation = (f->ListeSanction->VyxOptions() & AvecCreation) && (f->ListeMotifSanction->VyxOptions() & AvecCreation);
            Cliquer(f->ListeSanction, RangNature(blame));
            Cliquer(f->ListeMotifSanction, RangMotif(insolence));
            CliquerBouton(f->BtnValider);
        },
        positions);
    ASSERT_TRUE(cree);
    // The literal is cut after the accented letter because a hexadecimal escape takes in all the
    // hexadecimal digits that follow. Written in one piece, the "a" of "ation" would be read as
    // part of \xA9.
    EXPECT_EQ(caption, "Cr\xC3\xA9" "ation d'une sanction");
    EXPECT_FALSE(partieDossier);
    EXPECT_TRUE(avecCreation);
    EXPECT_EQ(DossiersNombre(), dossiersAvant + 3);
    for (uint32_t eleve : {e.alice, e.bruno, e.clara}) {
        const std::vector<Sanction> v = SanctionsDe(eleve);
        ASSERT_EQ(v.size(), 1u) << eleve;
        EXPECT_EQ(v[0].Nature, blame);
        EXPECT_EQ(v[0].ObjetDossier, insolence);
        EXPECT_EQ(v[0].Date, Q::Jour(6, 10)) << "today, no time of day";
        // The chain goes from the copied sanction to its record number, then to the elements
        // pointing at it. Exactly one file is expected, and not the one ALICE already had.
        const std::vector<uint32_t> d = DossiersDe(NumeroSanction(v[0]));
        ASSERT_EQ(d.size(), 1u);
        EXPECT_NE(d[0], dossierAlice);
        const auto dossier = LireEnregistrement<Dossier>(d[0]);
        ASSERT_TRUE(dossier);
        EXPECT_EQ(dossier->Eleve, eleve);
        EXPECT_EQ(dossier->Objet, insolence);
        EXPECT_EQ(dossier->Categorie, 0);
        EXPECT_EQ(dossier->Date, Q::Jour(6, 10));
    }
    // DossierContientSanction looks at the current file, so the table must first be brought to the
    // right record.
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossierAlice));
    EXPECT_FALSE(DossierContientSanction()) << "ALICE's own file untouched";
    EXPECT_EQ(LignesSanctionsNombre(), 3u);
    // The positions are those of the new rows in the list of sanctions, counted from 1, one for
    // each pupil.
    EXPECT_EQ(positions, (std::vector<uint32_t>{1, 2, 3}));
    for (uint32_t p = 1; p <= 3; ++p) {
        const auto l = LigneSanctionALaPosition(p);
        ASSERT_TRUE(l);
        // The row carries the pupil's class: BRUNO is in the cinquième, ALICE and CLARA in the
        // sixième.
        EXPECT_EQ(l->Classe, l->Eleve == e.bruno ? e.cinquieme : e.sixieme) << p;
    }
}

// One pupil: his behaviour file without a sanction is listed, ticked with a click, and takes the
// sanction and its reason; no file is made.
TEST_F(CreationSanctionEssai, UnEleveRejointUnDossierExistant) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Four files are made and only one may be offered. The others are ruled out in turn by a
    // sanction already inside, by the health category and by belonging to another pupil.
    const uint32_t sanctionne = DossierSanctionne_(e.bruno, Q::Jour(28, 9));
    const uint32_t libre = Dossier_(e.bruno, 0, bagarre, Q::Jour(1, 10));
    Dossier_(e.bruno, 1, malaise, Q::Jour(2, 10));
    Dossier_(e.alice, 0, bagarre, Q::Jour(2, 10));
    const uint32_t dossiersAvant = DossiersNombre(), sanctionsAvant = SanctionsNombre();
    ChoisirEleves({"BRUNO"});
    std::vector<uint32_t> positions;
    std::vector<uint32_t> listes;
    bool existant = false;
    const bool cree = Executer(
        [&](TFicheCreationSanction* f) {
            // The list is read before any click, as the dialog filled it at its opening.
            for (const auto& d : f->Dossiers) listes.push_back(d.Dossier);
            Cliquer(f->ListeSanction, RangNature(avertissement));
            Cliquer(f->ListeMotifSanction, RangMotif(insolence));
            Cliquer(f->ListeDossier, 1);
            // Ticking a file is enough to switch the choice from a new file to an existing one;
            // the radio button itself is not clicked.
            existant = f->RBDossierExistant->isChecked();
            // Pending events are handled first so that the picture shows the tick and the
            // selections just made.
            QApplication::processEvents();
            test::SauverImage(f, "creation-sanction-administrateur");
            CliquerBouton(f->BtnValider);
        },
        positions);
    ASSERT_TRUE(cree);
    EXPECT_EQ(listes, std::vector<uint32_t>{libre}) << "neither the file with a sanction, nor the health file, nor ALICE's";
    EXPECT_TRUE(existant);
    EXPECT_EQ(DossiersNombre(), dossiersAvant);
    EXPECT_EQ(SanctionsNombre(), sanctionsAvant + 1);
    const std::vector<Sanction> v = SanctionsDe(e.bruno);
    ASSERT_EQ(v.size(), 2u);
    // BRUNO has two sanctions, of 28 September and 6 October, in no promised order. The date tells
    // which one the dialog made.
    const Sanction& nouvelle = v[0].Date == Q::Jour(6, 10) ? v[0] : v[1];
    EXPECT_EQ(nouvelle.Nature, avertissement);
    EXPECT_EQ(DossiersDe(NumeroSanction(nouvelle)), std::vector<uint32_t>{libre});
    const auto dossier = LireEnregistrement<Dossier>(libre);
    ASSERT_TRUE(dossier);
    EXPECT_EQ(dossier->Objet, insolence) << "the file takes the sanction's reason";
    // The file that already held a sanction keeps its reason: only the ticked one is changed.
    EXPECT_EQ(LireEnregistrement<Dossier>(sanctionne)->Objet, bagarre);
    EXPECT_EQ(positions, std::vector<uint32_t>{1});
}

// One pupil with a free behaviour file who is given a new file all the same: the free file keeps
// its reason and stays without a sanction.
TEST_F(CreationSanctionEssai, UnEleveAvecUnDossierLibreRecoitUnNouveauDossier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t libre = Dossier_(e.bruno, 0, bagarre, Q::Jour(1, 10));
    const uint32_t dossiersAvant = DossiersNombre();
    ChoisirEleves({"BRUNO"});
    std::vector<uint32_t> positions;
    bool partieDossier = false, nouveau = false;
    ASSERT_TRUE(Executer(
        [&](TFicheCreationSanction* f) {
            // Both states are read before the first click, so they show what the dialog proposes
            // by itself.
            partieDossier = f->PanelFondDossier->isVisible();
            nouveau = f->RBCreerDossier->isChecked();
            Cliquer(f->ListeSanction, RangNature(blame));
            Cliquer(f->ListeMotifSanction, RangMotif(insolence));
            CliquerBouton(f->BtnValider);
        },
        positions));
    EXPECT_TRUE(partieDossier);
    EXPECT_TRUE(nouveau) << "a new file is the default";
    EXPECT_EQ(DossiersNombre(), dossiersAvant + 1);
    const std::vector<Sanction> v = SanctionsDe(e.bruno);
    ASSERT_EQ(v.size(), 1u);
    const std::vector<uint32_t> d = DossiersDe(NumeroSanction(v[0]));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NE(d[0], libre);
    const auto dossier = LireEnregistrement<Dossier>(d[0]);
    ASSERT_TRUE(dossier);
    EXPECT_EQ(dossier->Objet, insolence);
    EXPECT_EQ(dossier->Eleve, e.bruno);
    // The count and the new file's number do not prove that the old file was spared, so it is read
    // again: no sanction, and bagarre rather than insolence as its reason.
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), libre));
    EXPECT_FALSE(DossierContientSanction());
    EXPECT_EQ(DossierCourant().Objet, bagarre);
    EXPECT_EQ(positions, std::vector<uint32_t>{1});
}

// The ticked file took a sanction elsewhere while the dialog was open: no sanction is left outside
// a file, none is put beside the other in that file, and nothing is reported as created.
TEST_F(CreationSanctionEssai, DossierPrisEntreTempsRienNEstCree) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t libre = Dossier_(e.bruno, 0, bagarre, Q::Jour(1, 10));
    ChoisirEleves({"BRUNO"});
    std::vector<uint32_t> positions;
    uint32_t autre = 0;
    const bool cree = Executer(
        [&](TFicheCreationSanction* f) {
            Cliquer(f->ListeSanction, RangNature(blame));
            Cliquer(f->ListeMotifSanction, RangMotif(insolence));
            // The order matters: the file is ticked while it is still free, and only then taken.
            // The dialog keeps the list read at its opening, so the creation itself has to notice
            // the change.
            Cliquer(f->ListeDossier, 1);
            // the other station's sanction, put in the same file
            Sanction s;
            SanctionVider(s);
            s.Eleve = e.bruno;
            s.Nature = avertissement;
            s.ObjetDossier = bagarre;
            s.Date = Q::Jour(5, 10);
            // The sanction and its element are made directly in the tables, without the dialog.
            // The tick on screen therefore still stands when Valider is clicked.
            ASSERT_TRUE(SanctionCreer(s));
            autre = StockageNumeroRecordCourant(UniteSanctions().Table());
            ElementDossier el;
            // An element ties a record to a file by three values: the file, the kind of record and
            // the record's number. With this one the file counts as sanctioned.
            ElementDossierVider(el);
            el.Dossier = libre;
            el.Genre = kElementSanction;
            el.Enregistrement = autre;
            ASSERT_TRUE(ElementDossierCreer(el));
            CliquerBouton(f->BtnValider);
        },
        positions);
    EXPECT_FALSE(cree);
    EXPECT_TRUE(positions.empty());
    // One sanction left, with the nature avertissement, means that the dialog's own (blame) was
    // not kept without a file. Two would mean that it had been left behind or added beside the
    // other.
    const std::vector<Sanction> v = SanctionsDe(e.bruno);
    ASSERT_EQ(v.size(), 1u) << "only the other station's";
    EXPECT_EQ(v[0].Nature, avertissement);
    EXPECT_EQ(LireEnregistrement<Dossier>(libre)->Objet, bagarre) << "the file keeps its reason";
    EXPECT_EQ(LignesSanctionsNombre(), 0u);
}

// One creation to observe: the pupils clicked, and whether the sanction joins a file already there
// or gets a new one.
struct CasMiseAJourCreationSanction {
    const char* nom;
    std::vector<const char*> eleves;
    bool dossierExistant; // BRUNO's free file ticked
};

// The other stations see each sanction with its file or not at all: each sanction is created in
// the same outermost update as the element linking it to its file (and, for a file that existed,
// as the file's new reason), one update per pupil.
TEST_F(CreationSanctionEssai, ChaqueSanctionEtSonDossierEnUneSeuleMiseAJour) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const std::vector<CasMiseAJourCreationSanction> cas = {
        {"three pupils, a new file each", {"ALICE", "BRUNO", "CLARA"}, false},
        {"one pupil joining his file", {"BRUNO"}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Both cases use the same base, so the sanctions and files of the previous one are removed
        // first. Otherwise they would blur the last check on BRUNO's file.
        SanctionsSupprimerToutes();
        while (DossiersNombre() > 0 && StockageAllerAuPremier(UniteDossiers().Table(), 0)) DossierSupprimer();
        const uint32_t libre = Dossier_(e.bruno, 0, bagarre, Q::Jour(1, 10));
        ChoisirEleves(c.eleves);
        // The guards live inside the loop because the functions set below refer to variables of
        // this turn only. They must not stay in place for the next case.
        essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
        essai::GardeCrochet<TEvenementsEnregistrements> evenements{EvenementsEnregistrements};
        // the outermost update each record was written in, counted from 1
        int mises = 0, profondeur = 0;
        // Both maps are keyed by the sanction's record number and hold the number of the update in
        // progress at the time. Equal values for one key mean that the sanction and its element
        // were written together.
        std::map<uint32_t, int> sanctions, elements; // by sanction
        std::vector<int> raisons;
        std::vector<uint32_t> positions;
        ASSERT_TRUE(Executer(
            [&](TFicheCreationSanction* f) {
                // The choices are made before the hooks are set, so any locking done by these
                // clicks is not counted.
                Cliquer(f->ListeSanction, RangNature(blame));
                Cliquer(f->ListeMotifSanction, RangMotif(insolence));
                if (c.dossierExistant) Cliquer(f->ListeDossier, 1);
                // The real functions are copied before being replaced, as the replacements call
                // them. The copies are captured by value because the creation may go on after this
                // gesture has returned and its local variables are gone.
                const auto verrouiller = ReseauTables.Verrouiller;
                const auto deverrouiller = ReseauTables.Deverrouiller;
                ReseauTables.Verrouiller = [&, verrouiller](bool attendre, uint8_t mode) {
                    // Only a lock taken at depth 0 starts a new update. Lock, lock, unlock, unlock
                    // takes the depth through 1, 2, 1, 0 and counts one update; the next lock
                    // counts the second.
                    if (profondeur++ == 0) ++mises;
                    return verrouiller(attendre, mode);
                };
                ReseauTables.Deverrouiller = [&, deverrouiller](bool forcer) {
                    --profondeur;
                    deverrouiller(forcer);
                };
                EvenementsDe(".SAN").AbonnerCreation("essai", [&](uint32_t n) { sanctions[n] = mises; });
                EvenementsDe(".EDO").AbonnerCreation("essai", [&](uint32_t n) {
                    // Elements of other kinds are ignored. For a sanction's element, the key is
                    // the sanction it points to, not the element's own number.
                    if (const auto el = LireEnregistrement<ElementDossier>(n); el && el->Genre == kElementSanction) elements[el->Enregistrement] = mises;
                });
                EvenementsDe(".DOS").AbonnerModification("essai", ChampModifie::Enregistrement, [&](uint32_t n, const Modification&) {
                    // Only changes to BRUNO's existing file are noted, so writes to other files do
                    // not enter the list.
                    if (n == libre) raisons.push_back(mises);
                });
                CliquerBouton(f->BtnValider);
            },
            positions));
        ASSERT_EQ(sanctions.size(), c.eleves.size());
        std::set<int> parEleve;
        for (const auto& [sanction, mise] : sanctions) {
            // Updates are numbered from 1, so -1 can never match and a sanction without an element
            // fails here.
            EXPECT_EQ(elements.count(sanction) ? elements[sanction] : -1, mise) << "the element in the sanction's update";
            if (c.dossierExistant) {
                // Comparing the whole list also requires that the file was modified once only.
                // This case has a single pupil, hence a single expected number.
                EXPECT_EQ(raisons, std::vector<int>{mise}) << "the file's reason there too";
            }
            parEleve.insert(mise);
        }
        // The set drops duplicates: three sanctions in updates 1, 2 and 3 give three entries, but
        // three written in one update would give just one.
        EXPECT_EQ(parEleve.size(), c.eleves.size()) << "one update per pupil";
        ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), libre));
        // BRUNO's file holds a sanction only in the case where it was ticked. With three pupils it
        // must still be free.
        EXPECT_EQ(DossierContientSanction(), c.dossierExistant);
        RetirerPanelElevesSelection();
    }
}

// The files BRUNO has when the dialog opens, and whether the file part must then be visible.
struct CasPartieDossierCreationSanction {
    const char* nom;
    std::vector<std::pair<uint8_t, bool>> dossiers; // (category, holds a sanction) of BRUNO's files
    bool visible;
};

// One behaviour file without a sanction is enough to show the file part. No file, sanctioned files
// alone or a health file alone leave it hidden, since there would be nothing to tick.
TEST_F(CreationSanctionEssai, PartieDossierSelonLesDossiersDeLEleve) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const std::vector<CasPartieDossierCreationSanction> cas = {
        {"no file", {}, false},
        {"every behaviour file sanctioned", {{0, true}, {0, true}}, false},
        {"a health file only", {{1, false}}, false},
        {"one behaviour file free", {{0, true}, {0, false}}, true},
    };
    // The pupil is selected once for all the cases. Only his files change, and each opening of the
    // dialog has to look at them again.
    ChoisirEleves({"BRUNO"});
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        while (DossiersNombre() > 0 && StockageAllerAuPremier(UniteDossiers().Table(), 0)) DossierSupprimer();
        SanctionsSupprimerToutes();
        for (const auto& [categorie, sanction] : c.dossiers) {
            // A sanctioned file is always a behaviour one here, so the category is used only on
            // the other branch, where it also decides the reason.
            if (sanction) DossierSanctionne_(e.bruno, Q::Jour(1, 10));
            else Dossier_(e.bruno, categorie, categorie ? malaise : bagarre, Q::Jour(1, 10));
        }
        // Starting from the wrong answer makes the case fail if the dialog never opened.
        bool visible = !c.visible;
        std::vector<uint32_t> positions;
        EXPECT_FALSE(Executer(
            [&](TFicheCreationSanction* f) {
                visible = f->PanelFondDossier->isVisible();
                // Cancelling is part of the check: the creation must report false, and no sanction
                // is added to the base.
                CliquerBouton(f->BtnAnnuler);
            },
            positions));
        EXPECT_EQ(visible, c.visible);
    }
}

// Valider wants one nature, one reason and a file: a new one or the ticked one.
TEST_F(CreationSanctionEssai, ValiderSelonNatureMotifEtDossier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // A free file is needed so that the file part shows and its steps below can be played.
    Dossier_(e.alice, 0, bagarre, Q::Jour(1, 10));
    ChoisirEleves({"ALICE"});
    // One gesture and the state in which it must leave Valider. The steps share a single dialog,
    // so each starts from the selections left by the previous ones and their order cannot be
    // changed freely.
    struct Etape {
        const char* geste;
        std::function<void(TFicheCreationSanction*)> faire;
        bool valider;
    };
    // The names of the failing steps are collected instead of stopping at the first, so the dialog
    // still reaches its Annuler click.
    std::vector<std::string> ecarts;
    std::vector<uint32_t> positions;
    const bool cree = Executer(
        [&](TFicheCreationSanction* f) {
            // With Ctrl a second reason joins the first, which disables Valider, and the same
            // click again takes it away. Unticking the file does not return to a new file: the
            // choice stays on an existing file with none ticked, so Valider is disabled until the
            // radio button is clicked, near its left edge.
            const std::vector<Etape> etapes = {
                {"at opening", [](TFicheCreationSanction*) {}, false},
                {"a nature", [&](TFicheCreationSanction* g) { Cliquer(g->ListeSanction, RangNature(avertissement)); }, false},
                {"a reason", [&](TFicheCreationSanction* g) { Cliquer(g->ListeMotifSanction, RangMotif(bagarre)); }, true},
                {"another nature empties the reason", [&](TFicheCreationSanction* g) { Cliquer(g->ListeSanction, RangNature(blame)); }, false},
                {"the reason again", [&](TFicheCreationSanction* g) { Cliquer(g->ListeMotifSanction, RangMotif(insolence)); }, true},
                {"two reasons", [&](TFicheCreationSanction* g) { Cliquer(g->ListeMotifSanction, RangMotif(bagarre), Qt::ControlModifier); }, false},
                {"back to one", [&](TFicheCreationSanction* g) { Cliquer(g->ListeMotifSanction, RangMotif(bagarre), Qt::ControlModifier); }, true},
                {"a file ticked switches to an existing file", [&](TFicheCreationSanction* g) { Cliquer(g->ListeDossier, 1); }, true},
                {"a click on the file's reason does not tick", [&](TFicheCreationSanction* g) { Cliquer(g->ListeDossier, 1, {}, 1); }, true},
                {"ticked again: unticked", [&](TFicheCreationSanction* g) { Cliquer(g->ListeDossier, 1); }, false},
                {"a new file", [&](TFicheCreationSanction* g) { QTest::mouseClick(g->RBCreerDossier, Qt::LeftButton, {}, QPoint(8, g->RBCreerDossier->height() / 2)); }, true},
                {"two natures", [&](TFicheCreationSanction* g) { Cliquer(g->ListeSanction, RangNature(avertissement), Qt::ControlModifier); }, false},
                {"the disabled Valider clicked", [&](TFicheCreationSanction* g) { CliquerBouton(g->BtnValider); }, false},
            };
            for (const auto& etape : etapes) {
                etape.faire(f);
                // The dialog must also still be open after each step. This matters most for the
                // last one, where the click on the disabled Valider must not close it.
                if (f->BtnValider->isEnabled() != etape.valider || !f->isVisible()) ecarts.push_back(etape.geste);
            }
            // The click on the new file radio button came after the tick had been removed, so no
            // file is ticked: DossierCoche gives 0.
            EXPECT_TRUE(f->RBCreerDossier->isChecked());
            EXPECT_EQ(f->DossierCoche(), 0u);
            CliquerBouton(f->BtnAnnuler);
        },
        positions);
    EXPECT_FALSE(cree);
    // GoogleTest evaluates what follows << only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(ecarts.empty()) << ecarts.front();
    EXPECT_EQ(SanctionsNombre(), 0u) << "cancelled: nothing made";
    EXPECT_TRUE(positions.empty());
}

// A day taken as today, the pupil selected, and the date the dialog must propose.
struct CasDateCreationSanction {
    const char* nom;
    double aujourdhui;
    const char* eleve;
    double attendue;
};

// Today is proposed only if it is an open day of the year on which the pupil is present. Otherwise
// the date moves back to the open day before, forward to his arrival, or to the first day of the
// year when today lies after its end.
TEST_F(CreationSanctionEssai, DateALOuverture) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t david = e.UnEleve("DAVID");
    // DAVID is in the class only from 2 November, so on 6 October he can be selected but not yet
    // sanctioned at today's date.
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, david, Q::Jour(2, 11), Q::Jour(4, 7)));
    const std::vector<CasDateCreationSanction> cas = {
        {"an open day", Q::Jour(6, 10), "ALICE", Q::Jour(6, 10)},
        {"Saturday: the Friday before, no message", Q::Jour(3, 10), "ALICE", Q::Jour(2, 10)},
        {"a public holiday: the day before", Q::Jour(16, 10), "ALICE", Q::Jour(15, 10)},
        {"before the pupil's arrival: his first day", Q::Jour(6, 10), "DAVID", Q::Jour(2, 11)},
        {"after the year: its first day", Q::Jour(20, 7), "ALICE", std::floor(LireCalendrier().PremierJour)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Must precede the opening, since the dialog takes its date from this day.
        aujourdhuiCreationSanctionEssai = c.aujourdhui;
        ChoisirEleves({c.eleve});
        double date = -1;
        std::string texte;
        std::vector<uint32_t> positions;
        EXPECT_FALSE(Executer(
            [&](TFicheCreationSanction* f) {
                date = f->DateSanction;
                texte = f->DTDateDemande->Caption();
                CliquerBouton(f->BtnAnnuler);
            },
            positions));
        EXPECT_EQ(date, c.attendue);
        // The field shows the date after a leading space, which belongs to the expected text.
        EXPECT_EQ(texte, " " + FormaterDateHeure("dd/mm/yyyy", TDateTime(c.attendue)));
        RetirerPanelElevesSelection();
    }
    // None of the five openings may give a message, even when the day is corrected. Only a closed
    // day typed by the user is announced, as a later test shows.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A date typed in the field and not validated with Enter: the click on Valider that leaves the field
// takes it, and the sanction and its file are dated by it.
TEST_F(CreationSanctionEssai, DateTapeePuisValiderALaSouris) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ChoisirEleves({"BRUNO"});
    std::vector<uint32_t> positions;
    bool tape = false;
    TFicheCreationSanction* fiche = nullptr;
    // The in-place field appears while the gesture is waiting, so a timer does the typing from
    // within the event loop.
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieDate* d = ChampSaisieDate.data();
        // The tick does nothing until the field exists and is visible and the dialog is known, and
        // nothing more once the typing has been done.
        if (tape || !d || !d->isVisible() || !fiche) return;
        // Set before the keys are sent, so that a tick arriving while they are handled does not
        // type the date a second time.
        tape = true;
        // The keys go to the widget that has the focus, which may be a part of the field, or to
        // the field itself if nothing has it.
        QWidget* clavier = QApplication::focusWidget();
        if (!clavier) clavier = d;
        // Ctrl+A selects the date already there, so the typed one replaces it instead of being
        // inserted in it.
        QTest::keyClick(clavier, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(clavier, QString::fromStdString(FormaterDateHeure("dd/mm/yyyy", TDateTime(Q::Jour(13, 10)))));
        // No Enter is sent: the date is still being typed when the mouse goes to Valider, which is
        // the situation under test.
        CliquerBouton(fiche->BtnValider);
    });
    minuteur.start(5);
    ASSERT_TRUE(Executer(
        [&](TFicheCreationSanction* f) {
            // Given before the field is opened, as the timer waits for it to be known.
            fiche = f;
            Cliquer(f->ListeSanction, RangNature(blame));
            Cliquer(f->ListeMotifSanction, RangMotif(bagarre));
            ASSERT_TRUE(f->BtnValider->isEnabled());
            const QPoint milieu = f->DTDateDemande->rect().center();
            QTest::mouseClick(f->DTDateDemande, Qt::LeftButton, {}, milieu);
            // The double click opens the field; the single click before it reproduces what a
            // user's mouse sends.
            QTest::mouseDClick(f->DTDateDemande, Qt::LeftButton, {}, milieu);
            // The typed flag is part of the condition because the field is also absent before it
            // opens. Waiting for its absence alone could end at once.
            TVL_ATTENDRE_QUE(tape && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
            // The click that left the field may have validated the dialog as well. Valider is
            // clicked again only if the dialog is still open.
            if (f->isVisible()) CliquerBouton(f->BtnValider);
        },
        positions));
    minuteur.stop();
    ASSERT_TRUE(tape);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<Sanction> v = SanctionsDe(e.bruno);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Date, Q::Jour(13, 10));
    const std::vector<uint32_t> d = DossiersDe(NumeroSanction(v[0]));
    ASSERT_EQ(d.size(), 1u);
    // The file is new, so its date must follow the typed one and not the 6 October proposed at the
    // opening.
    EXPECT_EQ(LireEnregistrement<Dossier>(d[0])->Date, Q::Jour(13, 10));
}

// A Saturday typed in the in-place field: the calendar's message, then the Friday before, which
// the sanction and its new file take.
TEST_F(CreationSanctionEssai, DateTapeeUnSamediRameneeAuVendredi) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ChoisirEleves({"BRUNO"});
    std::vector<uint32_t> positions;
    bool tape = false;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieDate* d = ChampSaisieDate.data();
        if (tape || !d || !d->isVisible()) return;
        // As in the previous test, the flag is raised before the keys so that the date is typed
        // once.
        tape = true;
        QTest::keyClicks(d, QString::fromLatin1("10/10/2026"));
        // Enter validates the field here, so the correction happens before the nature and reason
        // are chosen, and the dialog is still open to be read.
        QTest::keyClick(d, Qt::Key_Return);
    });
    minuteur.start(5);
    double date = 0;
    std::string texte;
    ASSERT_TRUE(Executer(
        [&](TFicheCreationSanction* f) {
            const QPoint milieu = f->DTDateDemande->rect().center();
            QTest::mouseClick(f->DTDateDemande, Qt::LeftButton, {}, milieu);
            QTest::mouseDClick(f->DTDateDemande, Qt::LeftButton, {}, milieu);
            TVL_ATTENDRE_QUE(tape && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
            // The wait may end without its condition being met, so it is checked again before the
            // date is read.
            ASSERT_TRUE(tape && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
            date = f->DateSanction;
            texte = f->DTDateDemande->Caption();
            Cliquer(f->ListeSanction, RangNature(blame));
            Cliquer(f->ListeMotifSanction, RangMotif(bagarre));
            CliquerBouton(f->BtnValider);
        },
        positions));
    // 10 October 2026 is a Saturday, so the date goes back one day, to Friday the 9th, and the
    // text in the field follows.
    EXPECT_EQ(date, Q::Jour(9, 10));
    EXPECT_EQ(texte, " " + FormaterDateHeure("dd/mm/yyyy", TDateTime(Q::Jour(9, 10))));
    // Exactly one message: the correction is announced once, and the click on Valider does not
    // bring it back.
    ASSERT_EQ(messages.size(), 1u);
    // Only the translated sentence is looked for, as the message may hold other text around it.
    EXPECT_NE(messages[0].find(TraduireCle("TvlParametreLaDateChoisieNEstPasOuvree")), std::string::npos) << messages[0];
    const std::vector<Sanction> v = SanctionsDe(e.bruno);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Date, Q::Jour(9, 10));
    const std::vector<uint32_t> d = DossiersDe(NumeroSanction(v[0]));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(LireEnregistrement<Dossier>(d[0])->Date, Q::Jour(9, 10));
}

// The creation rows open the settings on the sanctions tab, natures page 1 and reasons page 0;
// what was made there is listed on return.
TEST_F(CreationSanctionEssai, LignesDeCreationOuvrentLesParametres) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    OffrirParametres();
    // The settings stay available as OffrirParametres made them, but their opening now adds a
    // nature on page 1 or a reason on page 0, as a user would before closing them.
    AdministrationEcrans.OuvrirParametresGeneraux = [this](int onglet, int page) {
        parametres.emplace_back(onglet, page);
        if (page == 1) {
            EXPECT_TRUE(NatureSanctionCreer("Travail d'int\xC3\xA9r\xC3\xAAt g\xC3\xA9n\xC3\xA9ral", kSanctionPropre));
        }
        if (page == 0) Objet_("Fraude", 0);
        return int32_t(0);
    };
    ChoisirEleves({"ALICE"});
    // Counted before the dialog opens, so that each list can be compared with its content before
    // the additions.
    const int natures = int(NaturesSanctionNombre()), motifs = int(ObjetsDossierCompter(0));
    std::vector<int> lignesApres;
    std::vector<uint32_t> positions;
    EXPECT_FALSE(Executer(
        [&](TFicheCreationSanction* f) {
            CliquerCreation(f->ListeSanction);
            CliquerCreation(f->ListeMotifSanction);
            // The fixed rows, the creation row among them, are taken off so that only the natures
            // and reasons are counted.
            lignesApres = {f->ListeSanction->RowCount() - f->ListeSanction->FixedRows(),
                           f->ListeMotifSanction->RowCount() - f->ListeMotifSanction->FixedRows()};
            // Coming back from the settings must leave the dialog open, with the user free to go
            // on or cancel.
            EXPECT_TRUE(f->isVisible());
            CliquerBouton(f->BtnAnnuler);
        },
        positions));
    // The order of the pairs follows the clicks: natures first, then reasons, both on tab 4.
    EXPECT_EQ(parametres, (std::vector<std::pair<int, int>>{{4, 1}, {4, 0}}));
    EXPECT_EQ(lignesApres, (std::vector<int>{natures + 1, motifs + 1}));
    EXPECT_EQ(SanctionsNombre(), 0u);
}

// A change made in the settings to the list of natures, and whether the choice made earlier must
// survive it.
struct CasParametresCreationSanction {
    const char* nom;
    std::function<void(uint32_t nature)> reglages; // what the settings do, given the nature chosen
    bool natureGardee;
};

// A nature chosen, then the settings opened from the reasons' creation row: a nature they add sorts
// before the chosen one, yet the same nature stays chosen and is the sanction's; a nature taken away
// there is no longer chosen.
TEST_F(CreationSanctionEssai, LaNatureChoisieSuitSaLigneAuRetourDesParametres) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    OffrirParametres();
    const std::vector<CasParametresCreationSanction> cas = {
        {"a nature added before it", [](uint32_t) { EXPECT_TRUE(NatureSanctionCreer("Abc", kSanctionPropre)); }, true},
        {"the chosen nature deleted",
         [](uint32_t nature) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteNaturesSanction().Table(), nature));
             EXPECT_TRUE(NatureSanctionSupprimer());
         },
         false},
    };
    ChoisirEleves({"ALICE"});
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The first case really creates a sanction for ALICE, and the count at the end is for one
        // case only.
        SanctionsSupprimerToutes();
        // The label contains the case's name, so each case has a nature of its own. It begins with
        // "Rappel", which sorts after the "Abc" that the first case adds.
        ASSERT_TRUE(NatureSanctionCreer(std::string("Rappel ") + c.nom, kSanctionPropre));
        const uint32_t choisie = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
        // The function refers to variables of this turn and is replaced at the next one, before
        // the dialog opens again.
        AdministrationEcrans.OuvrirParametresGeneraux = [&](int, int) {
            c.reglages(choisie);
            return int32_t(0);
        };
        uint32_t nature = 0;
        bool valider = !c.natureGardee;
        std::vector<uint32_t> positions;
        const bool cree = Executer(
            [&](TFicheCreationSanction* f) {
                Cliquer(f->ListeSanction, RangNature(choisie));
                // The settings are reached through the reasons on purpose: the list of natures
                // must be brought up to date even though it was not the one clicked. "Abc" moves
                // the chosen nature from rank n to n + 1, so a selection kept by row would now
                // fall on its neighbour.
                CliquerCreation(f->ListeMotifSanction);
                // The reason is chosen after the return from the settings, so that the nature
                // alone decides whether Valider is enabled.
                Cliquer(f->ListeMotifSanction, RangMotif(insolence));
                nature = f->NatureChoisie();
                valider = f->BtnValider->isEnabled();
                // Clicking a disabled Valider would leave the dialog open and the test waiting, so
                // Annuler is used in that case.
                CliquerBouton(valider ? f->BtnValider : f->BtnAnnuler);
            },
            positions);
        // 0 stands for no nature chosen, which is what must remain after the deletion.
        EXPECT_EQ(nature, c.natureGardee ? choisie : 0u);
        EXPECT_EQ(valider, c.natureGardee);
        EXPECT_EQ(cree, c.natureGardee);
        const std::vector<Sanction> v = SanctionsDe(e.alice);
        ASSERT_EQ(v.size(), c.natureGardee ? 1u : 0u);
        if (c.natureGardee) {
            EXPECT_EQ(v[0].Nature, choisie);
        }
    }
}

// A user and what he must be given: the dialog itself, then a creation row for the natures and one
// for the reasons. The last two are false whenever the dialog is refused, since no list is then
// seen.
struct CasDroitsCreationSanction {
    const char* nom;
    essai::UtilisateurNotes utilisateur;
    bool saisir; // the teacher's profile
    bool dialogue, creationNatures, creationMotifs;
};

// The supervisor gets both creation rows. A teacher allowed to give sanctions gets the dialog with
// the creation row of the reasons but not that of the natures. The other three users get no
// dialog, and no sanction may be made for them.
TEST_F(CreationSanctionEssai, DialogueEtLignesDeCreationSelonLUtilisateur) {
    // Gives the teacher a profile once for all, whose record the teacher cases below then modify.
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy));
    const std::vector<CasDroitsCreationSanction> cas = {
        {"supervisor", essai::Compte(essai::kSuperviseur), false, true, true, true},
        {"without the sanctions' entry", essai::CompteSans(essai::kRestreint, {Droit::SBPermettreSaisieSanction}), false, false, false, false},
        {"consultation", essai::Compte(essai::kConsultation), false, false, false, false},
        {"teacher who may give sanctions", essai::Enseignant(e.leroy), true, true, false, true},
        {"teacher who may not", essai::Enseignant(e.leroy), false, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        SanctionsSupprimerToutes();
        // Only the users that are teachers have a profile to adjust; for the others this number is
        // 0.
        if (c.utilisateur.Professeur) {
            TTableStockage* t = UniteAutorisationsProf().Table();
            TPositionSauvee profs(UniteProfesseurs().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), c.utilisateur.Professeur));
            // The teacher's record leads to his profile, so the teachers table must be on him
            // first. The guard above covers the move made there.
            ASSERT_TRUE(StockageAllerAuRecord(t, ProfesseurCourant().Autorisation));
            AutorisationProfesseur r = AutorisationProfCourante();
            // Entry 36 is set in both teacher cases and entry 37 follows the case, so it alone
            // makes the difference between them. The profile is written before the user connects,
            // so that the session starts with it.
            r.ModeEnseignant[36] = 1;
            r.ModeEnseignant[37] = c.saisir;
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        // Each case has its own session, which lasts for one turn of the loop, instead of the
        // fixture's shared one.
        essai::ConnexionNotes session;
        ASSERT_TRUE(session.Connecter(c.utilisateur));
        // The settings are offered to every user, so a missing creation row comes from his rights
        // and not from the settings being unavailable.
        OffrirParametres();
        ChoisirEleves({"ALICE"});
        bool ouvert = false, natures = false, motifs = false;
        std::vector<uint32_t> positions;
        const bool cree = Executer(
            [&](TFicheCreationSanction* f) {
                // Reached only if the dialog opened. For a refused user the three flags keep their
                // false.
                ouvert = true;
                natures = f->ListeSanction->VyxOptions() & AvecCreation;
                motifs = f->ListeMotifSanction->VyxOptions() & AvecCreation;
                Cliquer(f->ListeSanction, RangNature(avertissement));
                Cliquer(f->ListeMotifSanction, RangMotif(bagarre));
                if (c.utilisateur.Professeur) test::SauverImage(f, "creation-sanction-enseignant");
                CliquerBouton(f->BtnValider);
            },
            positions);
        EXPECT_EQ(ouvert, c.dialogue);
        EXPECT_EQ(cree, c.dialogue);
        EXPECT_EQ(natures, c.creationNatures);
        EXPECT_EQ(motifs, c.creationMotifs);
        // Read from the base and not from the returned value alone: a refused user must leave no
        // sanction behind.
        EXPECT_EQ(SanctionsDe(e.alice).size(), c.dialogue ? 1u : 0u);
        RetirerPanelElevesSelection();
    }
}

} // namespace
