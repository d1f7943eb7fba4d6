// The punishment creation dialog over the fixture timetable, pupils clicked in the docked pupil
// panel and the dialog driven with the mouse and the keys, the base checked afterwards: three pupils
// given a detention with a reason and a duration; Valider only with exactly one nature; extra
// homework without hour nor duration, nor reason; an exclusion a pupil already has at that hour
// refused for him alone; the request date opening on the open day before a closed one, as a table;
// who gets the dialog and its creation rows, as a table of users logged in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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
#include "foundation/Trace.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "tables/EssaiCours.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "dialogs/Attente.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Each test logs in, picks pupils in the docked panel, then runs the dialog under a script and
// checks what the base holds. ChoisirEleves makes the selection that ElevesCourants returns and
// Executer counts, so the pupils must be chosen before the dialog runs. The fixture sets the open
// days, the reasons and the punishment rows that the checks rely on. Today's date is a global read
// through a hook, which lets a test move it between two dialogs.
double aujourdhuiCreationPunitionEssai = 0;
// Half a day is added so that the clock stands at noon, while the tests expect whole dates: a
// dialog that kept the time of day would give 6 October plus 0.5 and fail.
double AujourdhuiCreationPunitionEssai() { return aujourdhuiCreationPunitionEssai + 0.5; }

// The members' order matters at destruction, which runs from the last to the first: the guards
// give back what they hold before the login, declared first, undoes its own. TearDown runs earlier
// still, with the test's hooks in place.
class CreationPunitionEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // after the login's guards: the settings dialog's hooks go back first
    essai::GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    TDispositionFenetrePrincipale disposition;
    QWidget hote;
    std::vector<std::string> messages;
    std::vector<std::pair<int, int>> parametres; // the settings pages opened
    LignesPunitionsEcran lignes;
    uint32_t bavardage = 0, violence = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        // The base's year and open days are set to match the fixture's calendar, with Monday to
        // Friday open. The date tests depend on it: 10 October is a closed Saturday between Friday
        // 9 and Monday 12.
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // The defaults go only into an empty table: made twice, they would give several natures of
        // one kind, and RangNature looks for one by its kind.
        if (NaturesPunitionNombre() == 0) NaturesPunitionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        bavardage = Objet_("Bavardages", 0);
        violence = Objet_("Violence", 1);
        // The rows object is designated before it is filled. It starts without rows, as no
        // punishment exists yet, so the counts in a test are those of its own creations.
        DesignerLignesPunitions(&lignes);
        CreerLignesPunitions();
        // Tuesday 6 October, week 6
        aujourdhuiCreationPunitionEssai = Q::Jour(6, 10);
        AujourdhuiPeriodes = AujourdhuiCreationPunitionEssai;
        OngletCourant = 7;
        DispositionFenetrePrincipale = &disposition;
        disposition.ZoneTravail.Hauteur = 610;
        hote.resize(420, 640);
        hote.show();
    }
    // The panel and the open dialogs go first, then the rows, and the parent's TearDown comes
    // last. The rows object is undesignated because it is a member and dies with the fixture.
    void TearDown() override {
        RetirerPanelElevesSelection();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        LibererLignesPunitions();
        DesignerLignesPunitions(nullptr);
        EssaiEmploiDuTemps::TearDown();
    }
    // Makes the settings look available and replaces their opening by a note of the tab and page
    // asked for. Call it after the login, as the tests do. The second hook captures the fixture,
    // so it must not outlive it; the guard on AdministrationEcrans takes it back.
    void OffrirParametres() {
        AdministrationEcrans.ParametresGenerauxOfferts = [] { return true; };
        AdministrationEcrans.OuvrirParametresGeneraux = [this](int onglet, int page) {
            parametres.emplace_back(onglet, page);
            return int32_t(0);
        };
    }
    // The record is emptied first, so the fields not set here hold no leftover value. The new
    // reason stays the table's current record, which gives the number returned. EXPECT is used
    // because ASSERT needs a function returning void.
    static uint32_t Objet_(const char* libelle, uint8_t ouvreDossier) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter(libelle);
        o.OuvreDossier = ouvreDossier;
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }

    // The pupils of 6A and 5B listed in the docked panel; those named clicked, the first alone,
    // the others with Ctrl.
    void ChoisirEleves(const std::vector<const char*>& noms) {
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme, e.cinquieme});
        AfficherPanelElevesSelection(&hote);
        DimensionnerPanelElevesSelection();
        ActualiserPanelElevesSelection(true);
        // A plain click replaces whatever was selected and a Ctrl click adds to it, so calling
        // this again in a loop starts from a fresh selection.
        bool premier = true;
        for (const char* nom : noms) {
            CliquerEleve(nom, premier ? Qt::KeyboardModifiers() : Qt::ControlModifier);
            premier = false;
        }
        ASSERT_EQ(ElevesCourants().size(), noms.size());
    }
    // Looks the pupil up by name in the order displayed, because the click needs a position and
    // the sort decides it. The loop ends past the last row, where the move fails, and an unlisted
    // name fails the test instead of clicking elsewhere. Both tables are left on the row found.
    static void CliquerEleve(const std::string& nom, Qt::KeyboardModifiers m) {
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            return;
        }
        ADD_FAILURE() << nom << " is not listed";
    }

    // A row of one of the dialog's lists (from 1, below the creation row when there is one).
    static void Cliquer(TVyxStringList* l, int position, Qt::KeyboardModifiers m = {}) {
        vcl::TRect r;
        // The fixed rows come first in the grid: with a creation row, position 1 is row 1; without
        // any fixed row it is row 0.
        l->RectangleCellule(0, position + l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    // Row 0 is the creation row only for a user who is offered one; for others the same click
    // would fall on something else.
    static void CliquerCreation(TVyxStringList* l) {
        vcl::TRect r;
        l->RectangleCellule(0, 0, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    static void CliquerBouton(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Goes from a kind to its nature's record, then to that record's rank in the name index, the
    // order the list shows. Where several natures share a kind, only the one NaturePunitionDeGenre
    // returns can be reached this way.
    static int RangNature(uint8_t genre) {
        const uint32_t n = NaturePunitionDeGenre(genre);
        return int(StockagePositionDuRecord(UniteNaturesPunition().Table(), n, UniteNaturesPunition().Description().IndexNom));
    }
    // Counts through the reasons until the record matches; 0 means it is not listed. The walk
    // moves the current record, so the guard puts the table back where it was, even in the middle
    // of a dialog.
    static int RangMotif(uint32_t objet) {
        TPositionSauvee garde(UniteObjetsDossier().Table());
        for (uint32_t n = 1; n <= ObjetsDossierCompter(0); ++n)
            if (ObjetsDossierAllerAuNieme(n, 0) && StockageNumeroRecordCourant(UniteObjetsDossier().Table()) == objet) return int(n);
        return 0;
    }
    // The dialog run for the panel's pupils by a scripted user; its answer.
    bool Executer(std::function<void(TFicheCreationPunition*)> geste, std::vector<uint32_t>& positions) {
        // The responder must exist before the call, which does not return while the dialog is
        // open. Where the dialog is refused, the script is not run and the call answers false.
        test::Repondeur<TFicheCreationPunition> r([&](TFicheCreationPunition* f) { geste(f); });
        return CreerPunitionsElevesSelectionnes(uint32_t(ElevesCourants().size()), positions);
    }
    // The punishments' rights of the teacher's profile, in the base.
    static void DonnerDroitsPunitions(uint32_t professeur, bool saisir, bool creerMotif) {
        // The rights are not in the teacher's record but in the profile it points to, hence the
        // two moves. The profile is copied, three entries are changed and the copy is written
        // back; the others keep their values. Entry 32 is switched on whatever the arguments,
        // while 33 and 34 follow them.
        TTableStockage* t = UniteAutorisationsProf().Table();
        TPositionSauvee profs(UniteProfesseurs().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
        ASSERT_TRUE(StockageAllerAuRecord(t, ProfesseurCourant().Autorisation));
        AutorisationProfesseur r = AutorisationProfCourante();
        r.ModeEnseignant[32] = 1;
        r.ModeEnseignant[33] = saisir;
        r.ModeEnseignant[34] = creerMotif;
        ASSERT_TRUE(ModifierAutorisationProfesseur(r));
    }
    // Copies are kept because the current record changes at each step. They come in the order of
    // index 0, which the double click test relies on to tell the first punishment from the second.
    static std::vector<Punition> PunitionsDe(uint32_t eleve) {
        std::vector<Punition> v;
        TTableStockage* t = UnitePunitions().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if (PunitionCourante().Eleve == eleve) v.push_back(PunitionCourante());
        return v;
    }
};

TEST_F(CreationPunitionEssai, RetenuePourTroisElevesAvecMotifEtDuree) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    OffrirParametres();
    ChoisirEleves({"ALICE", "BRUNO", "CLARA"});
    const std::vector<uint32_t> ordre = ElevesCourants();
    std::vector<uint32_t> positions;
    std::string caption, titreHeure;
    bool avecCreation = false;
    const bool valide = Executer(
        [&](TFicheCreationPunition* f) {
            caption = f->windowTitle().toStdString();
            avecCreation = (f->ListePunition->VyxOptions() & AvecCreation) && (f->ListeMotifSanction->VyxOptions() & AvecCreation);
            EXPECT_FALSE(f->BtnValider->isEnabled()) << "no nature yet";
            Cliquer(f->ListePunition, RangNature(kGenrePunitionRetenue));
            EXPECT_TRUE(f->PanelHeureExlcusion->isVisible());
            // Ten durations are offered for a detention, with none chosen. The first press of Down
            // then reaches 30 minutes and the third 90, the value read back below.
            EXPECT_EQ(f->CBHeureExclusion->count(), 10);
            EXPECT_EQ(f->CBHeureExclusion->currentIndex(), -1) << "no duration chosen for a detention";
            titreHeure = f->LabelHeure->Caption();
            Cliquer(f->ListeMotifSanction, RangMotif(violence));
            f->CBHeureExclusion->setFocus();
            // 30, 60, then 90 minutes
            for (int i = 0; i < 3; ++i) QTest::keyClick(f->CBHeureExclusion, Qt::Key_Down);
            QApplication::processEvents();
            test::SauverImage(f, "creation-punition-administrateur");
            CliquerBouton(f->BtnValider);
        },
        positions);
    ASSERT_TRUE(valide);
    // The literal is cut in two because a hexadecimal escape takes in every hex digit that
    // follows, and the a of "ation" is one.
    EXPECT_EQ(caption, "Cr\xC3\xA9" "ation d'une punition");
    EXPECT_TRUE(avecCreation) << "the supervisor may set up natures and create reasons";
    EXPECT_EQ(titreHeure, TraduireCle("EcnCreationPunitionDureePunition"));
    EXPECT_TRUE(messages.empty());
    // one each, in the panel's order
    ASSERT_EQ(PunitionsNombre(), 3u);
    std::vector<uint32_t> eleves;
    for (bool ok = StockageAllerAuPremier(UnitePunitions().Table(), 0); ok; ok = StockageAllerAuSuivant(UnitePunitions().Table(), 0)) {
        const Punition& p = PunitionCourante();
        eleves.push_back(p.Eleve);
        EXPECT_EQ(p.Nature, NaturePunitionDeGenre(kGenrePunitionRetenue));
        EXPECT_EQ(p.ObjetDossier, violence);
        EXPECT_EQ(p.Duree, 90);
        EXPECT_EQ(p.DateDemande, Q::Jour(6, 10)) << "today, no time of day";
        EXPECT_EQ(p.ProfesseurDemandeur, 0u);
        EXPECT_EQ(p.AgentDemandeur, 0u);
        // "Violence" opens a pupil file: each punishment gets one
        EXPECT_EQ(ElementsDossierCompterDe(kElementPunition, StockageNumeroRecordCourant(UnitePunitions().Table())), 1u);
    }
    EXPECT_EQ(eleves, ordre);
    ASSERT_EQ(LignesPunitionsNombre(), 3u);
    EXPECT_EQ(positions, (std::vector<uint32_t>{1, 2, 3}));
    // CLARA is in 6A on 6 October: her row under 6A
    for (uint32_t p = 1; p <= 3; ++p) {
        const auto l = LignePunitionALaPosition(p);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Classe, l->Eleve == e.bruno ? e.cinquieme : e.sixieme) << p;
    }
}

TEST_F(CreationPunitionEssai, ValiderSeulementAvecUneNature) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ChoisirEleves({"ALICE"});
    // One state per step, read straight after it. Ctrl clicks toggle a nature, so the number
    // selected goes 0, 1, 2, then 1 with TIG left, then 0, and Valider must follow it both up and
    // down.
    std::vector<bool> etats;
    std::vector<uint32_t> positions;
    const bool valide = Executer(
        [&](TFicheCreationPunition* f) {
            etats.push_back(f->BtnValider->isEnabled());
            Cliquer(f->ListePunition, RangNature(kGenrePunitionRetenue));
            etats.push_back(f->BtnValider->isEnabled());
            Cliquer(f->ListePunition, RangNature(kGenrePunitionTIG), Qt::ControlModifier);
            etats.push_back(f->BtnValider->isEnabled());
            // the click on a disabled Valider does nothing
            CliquerBouton(f->BtnValider);
            // This entry is the dialog's visibility, not the button's state.
            etats.push_back(f->isVisible());
            Cliquer(f->ListePunition, RangNature(kGenrePunitionRetenue), Qt::ControlModifier);
            etats.push_back(f->BtnValider->isEnabled());
            Cliquer(f->ListePunition, RangNature(kGenrePunitionTIG), Qt::ControlModifier);
            etats.push_back(f->BtnValider->isEnabled());
            CliquerBouton(f->BtnAnnuler);
        },
        positions);
    EXPECT_FALSE(valide);
    EXPECT_EQ(etats, (std::vector<bool>{false, true, false, true, true, false}))
        << "none, one, two, still open, one again, none";
    EXPECT_EQ(PunitionsNombre(), 0u);
    EXPECT_TRUE(positions.empty());
}

// The detention comes first so that a duration and a reason are really chosen before the nature
// changes; starting on extra homework would not show that they are dropped.
TEST_F(CreationPunitionEssai, DevoirSansHeureNiDureeNiMotif) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ChoisirEleves({"BRUNO"});
    std::vector<uint32_t> positions;
    bool comboVisible = true;
    const bool valide = Executer(
        [&](TFicheCreationPunition* f) {
            // a detention with 60 minutes first, then extra homework instead
            Cliquer(f->ListePunition, RangNature(kGenrePunitionRetenue));
            Cliquer(f->ListeMotifSanction, RangMotif(bavardage));
            f->CBHeureExclusion->setFocus();
            QTest::keyClick(f->CBHeureExclusion, Qt::Key_Down);
            QTest::keyClick(f->CBHeureExclusion, Qt::Key_Down);
            // Without Ctrl this click replaces the detention, so one nature is selected and
            // Valider stays usable.
            Cliquer(f->ListePunition, RangNature(kGenrePunitionDevoir));
            comboVisible = f->PanelHeureExlcusion->isVisible();
            EXPECT_EQ(f->ListeMotifSanction->NombreLignesSelectionnees(), 0) << "a new nature empties the reason";
            CliquerBouton(f->BtnValider);
        },
        positions);
    ASSERT_TRUE(valide);
    EXPECT_FALSE(comboVisible);
    const std::vector<Punition> v = PunitionsDe(e.bruno);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Nature, NaturePunitionDeGenre(kGenrePunitionDevoir));
    // Sixty minutes were picked in the combo, now hidden; 0 shows that the hidden choice was not
    // stored.
    EXPECT_EQ(v[0].Duree, 0);
    EXPECT_EQ(v[0].ObjetDossier, 0u);
    EXPECT_EQ(positions, std::vector<uint32_t>{1});
}

struct CasMotifsCreationPunition {
    const char* nom;
    std::vector<const char*> motifs; // clicked in turn, the later ones with Ctrl
    const char* attendu;             // the reason stored, nullptr none
};

// The reason is the one selected when exactly one is: two selected give none, like none.
TEST_F(CreationPunitionEssai, LeMotifSeulementSiUnSeulEstChoisi) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const std::map<std::string, uint32_t> objets = {{"Bavardages", bavardage}, {"Violence", violence}};
    // In the last case the third click, on Bavardages with Ctrl, takes it out again and leaves
    // Violence alone, so the reason stored is neither the first nor the last one clicked.
    const std::vector<CasMotifsCreationPunition> cas = {
        {"none", {}, nullptr},
        {"one", {"Bavardages"}, "Bavardages"},
        {"two", {"Bavardages", "Violence"}, nullptr},
        {"two, then one of them again unselected", {"Bavardages", "Violence", "Bavardages"}, "Violence"},
    };
    ChoisirEleves({"BRUNO"});
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        PunitionsSupprimerToutes();
        std::vector<uint32_t> positions;
        ASSERT_TRUE(Executer(
            [&](TFicheCreationPunition* f) {
                // A nature is needed for Valider; the reasons are clicked after it because a
                // change of nature empties them.
                Cliquer(f->ListePunition, RangNature(kGenrePunitionTIG));
                bool premier = true;
                for (const char* m : c.motifs) {
                    Cliquer(f->ListeMotifSanction, RangMotif(objets.at(m)), premier ? Qt::KeyboardModifiers() : Qt::ControlModifier);
                    premier = false;
                }
                CliquerBouton(f->BtnValider);
            },
            positions));
        const std::vector<Punition> v = PunitionsDe(e.bruno);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].ObjetDossier, c.attendu ? objets.at(c.attendu) : 0u);
    }
}

TEST_F(CreationPunitionEssai, ExclusionEnDoubleRefuseePourUnSeulEleve) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // ALICE already excluded from Tuesday's 9h maths
    const uint32_t place = ConvertirDateEnPlace(Q::Jour(6, 10)) + 1;
    // Made straight in the table, without the dialog: it gives ALICE a conflict but adds no
    // punishment row, which is why two rows are counted at the end. The place is the day's first
    // place plus one, the second hour.
    Punition r;
    PunitionVider(r);
    r.Eleve = e.alice;
    r.Nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
    r.DateDemande = Q::Jour(6, 10);
    r.PlaceExclusion = int32_t(place);
    ASSERT_TRUE(PunitionCreer(r, true));
    messages.clear();
    ChoisirEleves({"ALICE", "BRUNO", "CLARA"});
    std::vector<uint32_t> positions;
    std::string premiere, titreHeure;
    const bool valide = Executer(
        [&](TFicheCreationPunition* f) {
            Cliquer(f->ListePunition, RangNature(kGenrePunitionExclusion));
            titreHeure = f->LabelHeure->Caption();
            premiere = f->CBHeureExclusion->currentText().toStdString();
            f->CBHeureExclusion->setFocus();
            // The combo opens on the first hour, so one press gives the second, the place ALICE
            // already holds.
            QTest::keyClick(f->CBHeureExclusion, Qt::Key_Down);
            CliquerBouton(f->BtnValider);
        },
        positions);
    // The answer is true although one pupil was refused: the request counts as validated as long
    // as the others get theirs.
    ASSERT_TRUE(valide);
    EXPECT_EQ(titreHeure, TraduireCle("EcnCreationPunitionHeureExclusion"));
    std::string heure;
    RecupererLibelleHeureDebut(0, heure);
    EXPECT_EQ(premiere, heure) << "the day's first hour chosen at first";
    std::string nom;
    FormaterNomEleve(e.alice, 2, nom);
    EXPECT_EQ(messages, (std::vector<std::string>{FormaterTexte(TraduireCle("EcnCreationPunitionExclusionDejaExistante"), {nom})}));
    EXPECT_EQ(PunitionsDe(e.alice).size(), 1u) << "ALICE keeps her one exclusion";
    for (uint32_t eleve : {e.bruno, e.clara}) {
        const std::vector<Punition> v = PunitionsDe(eleve);
        ASSERT_EQ(v.size(), 1u) << eleve;
        EXPECT_EQ(v[0].PlaceExclusion, int32_t(place));
        EXPECT_GE(v[0].Duree, 1);
    }
    // CLARA is in 6A that day: her exclusion takes the maths course
    EXPECT_EQ(PunitionsDe(e.clara)[0].Matiere, e.maths);
    EXPECT_EQ(positions.size(), 2u);
    EXPECT_EQ(LignesPunitionsNombre(), 2u);
}

struct CasDateDemande {
    const char* nom;
    double aujourdhui;
    const char* eleve;
    double attendue;
};

TEST_F(CreationPunitionEssai, DateDeLaDemandeALOuverture) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // DAVID joins 6A on Monday 2 November
    const uint32_t david = e.UnEleve("DAVID");
    // DAVID's span in the class runs from 2 November to 4 July, so on 6 October he has not
    // arrived.
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, david, Q::Jour(2, 11), Q::Jour(4, 7)));
    // Two kinds of move are told apart. A closed day goes back to the open day before: from Sunday
    // 4 October to Friday 2. A day outside the usable span goes to a first day: DAVID's arrival on
    // 2 November, or the year's start for 20 July.
    const std::vector<CasDateDemande> cas = {
        {"an open day", Q::Jour(6, 10), "ALICE", Q::Jour(6, 10)},
        {"Saturday: the Friday before", Q::Jour(3, 10), "ALICE", Q::Jour(2, 10)},
        {"Sunday: the Friday before", Q::Jour(4, 10), "ALICE", Q::Jour(2, 10)},
        {"a public holiday: the day before", Q::Jour(16, 10), "ALICE", Q::Jour(15, 10)},
        {"before the pupil's arrival: his first day", Q::Jour(6, 10), "DAVID", Q::Jour(2, 11)},
        {"after the year: its first day", Q::Jour(20, 7), "ALICE", std::floor(LireCalendrier().PremierJour)},
    };
    for (const auto& c : cas) {
        aujourdhuiCreationPunitionEssai = c.aujourdhui;
        ChoisirEleves({c.eleve});
        // -1 matches no expected date, so a script that did not run would fail the check.
        double date = -1;
        std::string texte;
        std::vector<uint32_t> positions;
        EXPECT_FALSE(Executer(
            [&](TFicheCreationPunition* f) {
                date = f->DateDemande;
                texte = f->DTDateDemande->Caption();
                CliquerBouton(f->BtnAnnuler);
            },
            positions))
            << c.nom;
        EXPECT_EQ(date, c.attendue) << c.nom;
        EXPECT_EQ(texte, " " + FormaterDateHeure("dd/mm/yyyy", TDateTime(c.attendue))) << c.nom;
        RetirerPanelElevesSelection();
    }
    EXPECT_EQ(PunitionsNombre(), 0u);
}

// The span starts at arrivee, the dialog opens on aujourdhui and must propose attendue. Each pupil
// appears in one case only, so that the name is enough to find the punishment afterwards.
struct CasArriveeCreationPunition {
    const char* nom;
    const char* eleve; // in 6A from his arrival to the end of the year
    double arrivee, aujourdhui, attendue;
};

// The request date never precedes the arrival of a pupil who came after the open day it would be
// moved back to: the first open day of his span instead.
TEST_F(CreationPunitionEssai, DateDeLaDemandeNePrecedePasLArrivee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // On Saturday 10 October the open day before is Friday 9, but EMILE arrived on the 10th: the
    // date goes forward to Monday 12. GASTON's arrival, Friday 16, is a holiday, so from Saturday
    // 17 nothing earlier is open in his span and Monday 19 is taken. IRENE shows that an open day
    // within the span is left alone.
    const std::vector<CasArriveeCreationPunition> cas = {
        {"arrived this Saturday: the Monday after, not the Friday before", "EMILE", Q::Jour(10, 10), Q::Jour(10, 10), Q::Jour(12, 10)},
        {"the Sunday after a Saturday arrival", "FANNY", Q::Jour(10, 10), Q::Jour(11, 10), Q::Jour(12, 10)},
        {"arrived on the public holiday, today the Saturday after", "GASTON", Q::Jour(16, 10), Q::Jour(17, 10), Q::Jour(19, 10)},
        {"before a Saturday arrival: its first open day", "HUGO", Q::Jour(10, 10), Q::Jour(6, 10), Q::Jour(12, 10)},
        {"arrived on a Monday, today the Wednesday: today", "IRENE", Q::Jour(12, 10), Q::Jour(14, 10), Q::Jour(14, 10)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, e.UnEleve(c.eleve), c.arrivee, Q::Jour(4, 7)));
        aujourdhuiCreationPunitionEssai = c.aujourdhui;
        ChoisirEleves({c.eleve});
        double date = -1;
        std::vector<uint32_t> positions;
        ASSERT_TRUE(Executer(
            [&](TFicheCreationPunition* f) {
                date = f->DateDemande;
                Cliquer(f->ListePunition, RangNature(kGenrePunitionRetenue));
                CliquerBouton(f->BtnValider);
            },
            positions));
        EXPECT_EQ(date, c.attendue);
        EXPECT_TRUE(messages.empty()) << messages.front();
        RetirerPanelElevesSelection();
    }
    // each punishment on the date the dialog opened on
    for (const auto& c : cas) {
        // A second pass, once the punishments of all the cases exist, finds each by its pupil's
        // name and reads the date stored. Without trouve a missing punishment would go unnoticed,
        // as the loop would then check nothing.
        TTableStockage* t = UnitePunitions().Table();
        bool trouve = false;
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const auto eleve = LireEnregistrement<Eleve>(PunitionCourante().Eleve);
            if (!eleve || eleve->Nom.Texte() != c.eleve) continue;
            trouve = true;
            EXPECT_EQ(PunitionCourante().DateDemande, c.attendue) << c.nom;
        }
        EXPECT_TRUE(trouve) << c.nom;
    }
}

// A date typed on the arrival of a pupil who came on a Saturday: the calendar's message, then the
// Monday after, inside his span, rather than the Friday before it.
TEST_F(CreationPunitionEssai, DateTapeeSurUneArriveeUnSamedi) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, e.UnEleve("EMILE"), Q::Jour(10, 10), Q::Jour(4, 7)));
    // Today is Wednesday 14 October, after the arrival, so the dialog opens on an open day and
    // only the typed date needs moving.
    aujourdhuiCreationPunitionEssai = Q::Jour(14, 10);
    ChoisirEleves({"EMILE"});
    std::vector<uint32_t> positions;
    bool tape = false;
    // The typing goes into a field that opens during the script, so a timer looks for it every 5
    // ms. tape is set before the keys are sent: the events they cause could fire the timer again
    // and type twice.
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieDate* d = ChampSaisieDate.data();
        if (tape || !d || !d->isVisible()) return;
        tape = true;
        QTest::keyClicks(d, QString::fromLatin1("10/10/2026"));
        QTest::keyClick(d, Qt::Key_Return);
    });
    minuteur.start(5);
    double date = 0;
    std::string texte;
    ASSERT_TRUE(Executer(
        [&](TFicheCreationPunition* f) {
            const QPoint milieu = f->DTDateDemande->rect().center();
            // The double click opens the entry field. The wait then ends when the typing is done
            // and the field is hidden or destroyed; the date is read only after that.
            QTest::mouseDClick(f->DTDateDemande, Qt::LeftButton, {}, milieu);
            TVL_ATTENDRE_QUE(tape && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
            ASSERT_TRUE(tape && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
            date = f->DateDemande;
            texte = f->DTDateDemande->Caption();
            Cliquer(f->ListePunition, RangNature(kGenrePunitionTIG));
            CliquerBouton(f->BtnValider);
        },
        positions));
    EXPECT_EQ(date, Q::Jour(12, 10));
    EXPECT_EQ(texte, " " + FormaterDateHeure("dd/mm/yyyy", TDateTime(Q::Jour(12, 10))));
    // Exactly one message comes for the typed Saturday, even though the date ends on Monday 12 and
    // not on Friday 9.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlParametreLaDateChoisieNEstPasOuvree")), std::string::npos) << messages[0];
    TTableStockage* t = UnitePunitions().Table();
    ASSERT_TRUE(StockageAllerAuPremier(t, 0));
    EXPECT_EQ(PunitionCourante().DateDemande, Q::Jour(12, 10));
}

// The settings open from each list's creation row on the sanctions tab, natures page 2 and
// reasons page 0; what was created there is listed on return.
TEST_F(CreationPunitionEssai, LignesDeCreationOuvrentLesParametres) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    OffrirParametres();
    // Replaces only the opening hook of OffrirParametres; the one that offers the settings stays.
    // The new hook does what a user would, creating one entry on the page opened, so the lists
    // have something new to show on return.
    AdministrationEcrans.OuvrirParametresGeneraux = [this](int onglet, int page) {
        parametres.emplace_back(onglet, page);
        if (page == 2) {
            EXPECT_TRUE(NaturePunitionCreer("Retenue du samedi", kGenrePunitionRetenue));
        }
        if (page == 0) Objet_("Retards répétés", 0);
        return int32_t(0);
    };
    ChoisirEleves({"ALICE"});
    const int natures = int(NaturesPunitionNombre()), motifs = int(ObjetsDossierCompter(0));
    std::vector<int> lignesApres;
    std::vector<uint32_t> positions;
    EXPECT_FALSE(Executer(
        [&](TFicheCreationPunition* f) {
            CliquerCreation(f->ListePunition);
            CliquerCreation(f->ListeMotifSanction);
            lignesApres = {f->ListePunition->RowCount() - f->ListePunition->FixedRows(),
                           f->ListeMotifSanction->RowCount() - f->ListeMotifSanction->FixedRows()};
            EXPECT_TRUE(f->isVisible()) << "the creation rows leave the dialog open";
            CliquerBouton(f->BtnAnnuler);
        },
        positions));
    EXPECT_EQ(parametres, (std::vector<std::pair<int, int>>{{4, 2}, {4, 0}}));
    EXPECT_EQ(lignesApres, (std::vector<int>{natures + 1, motifs + 1}));
    EXPECT_EQ(PunitionsNombre(), 0u) << "cancelled: nothing made";
}

struct CasParametresCreationPunition {
    const char* nom;
    bool supprimerNature; // the settings delete the nature chosen
};

// A nature chosen, then the settings opened from the reasons' creation row add a nature and a reason
// that sort before every other: the same nature stays chosen, the new reason is listed in its place
// and both are the punishment's; a nature the settings delete is no longer chosen and nothing is made.
TEST_F(CreationPunitionEssai, LeChoixSuitSaLigneAuRetourDesParametres) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    OffrirParametres();
    ChoisirEleves({"ALICE"});
    // the deletion first: the other case leaves a punishment
    for (const CasParametresCreationPunition& c : {CasParametresCreationPunition{"the chosen nature deleted", true},
                                                   CasParametresCreationPunition{"a nature and a reason added before", false}}) {
        SCOPED_TRACE(c.nom);
        // The nature chosen is made for the case, so that its deletion does not touch a default
        // one, and its name carries the case so that the two differ.
        ASSERT_TRUE(NaturePunitionCreer(std::string("Rappel ") + c.nom, kGenrePunitionAutre));
        const uint32_t choisie = StockageNumeroRecordCourant(UniteNaturesPunition().Table());
        uint32_t ajoute = 0;
        // Runs during the dialog, when the reasons' creation row is clicked. The names beginning
        // with Aa sort first, which pushes the chosen nature down while it is selected. The second
        // case uses Aa 1, ahead of the Aa 2 left by the first, so the new reason has rank 1 both
        // times.
        AdministrationEcrans.OuvrirParametresGeneraux = [&](int, int) {
            EXPECT_TRUE(NaturePunitionCreer(std::string("Aa ") + c.nom, kGenrePunitionAutre));
            ajoute = Objet_(c.supprimerNature ? "Aa 2" : "Aa 1", 0);
            if (c.supprimerNature) {
                // NaturePunitionSupprimer takes no argument and deletes the current record, so the
                // chosen nature is made current first.
                EXPECT_TRUE(StockageAllerAuRecord(UniteNaturesPunition().Table(), choisie));
                NaturePunitionSupprimer();
            }
            return int32_t(0);
        };
        // Ranked by record, since several natures here share the kind and RangNature could give
        // another one.
        const auto rang = [](uint32_t nature) {
            return int(StockagePositionDuRecord(UniteNaturesPunition().Table(), nature, UniteNaturesPunition().Description().IndexNom));
        };
        // nature starts at 1 because 0 is the answer expected after the deletion.
        uint32_t nature = 1, motif = 0;
        int rangMotif = 0;
        bool valider = !c.supprimerNature;
        std::vector<uint32_t> positions;
        const bool valide = Executer(
            [&](TFicheCreationPunition* f) {
                Cliquer(f->ListePunition, rang(choisie));
                CliquerCreation(f->ListeMotifSanction);
                // Worked out after the settings have closed: the new reason has no rank before.
                rangMotif = RangMotif(ajoute);
                Cliquer(f->ListeMotifSanction, rangMotif);
                nature = f->NatureChoisie();
                motif = f->MotifChoisi();
                valider = f->BtnValider->isEnabled();
                // After the deletion Valider is disabled and a click on it would leave the dialog
                // open, so Annuler closes it.
                CliquerBouton(valider ? f->BtnValider : f->BtnAnnuler);
            },
            positions);
        EXPECT_EQ(rangMotif, 1) << "the new reason sorts first";
        // 0 means no nature chosen: the selection must not slide to the row that took the deleted
        // one's place.
        EXPECT_EQ(nature, c.supprimerNature ? 0u : choisie);
        EXPECT_EQ(motif, ajoute);
        EXPECT_EQ(valider, !c.supprimerNature);
        EXPECT_EQ(valide, !c.supprimerNature);
        const std::vector<Punition> v = PunitionsDe(e.alice);
        ASSERT_EQ(v.size(), c.supprimerNature ? 0u : 1u);
        if (!c.supprimerNature) {
            EXPECT_EQ(v[0].Nature, choisie);
            EXPECT_EQ(v[0].ObjetDossier, ajoute);
        }
    }
}

// The request date typed in the in-place field over the date panel: a Saturday goes back to the
// Friday with the calendar's message, and the punishment takes it.
TEST_F(CreationPunitionEssai, DateTapeeRameneeAuJourOuvre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // BRUNO has no late arrival, so the Saturday goes back to Friday 9, where EMILE's went
    // forward.
    ChoisirEleves({"BRUNO"});
    std::vector<uint32_t> positions;
    bool tape = false;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieDate* d = ChampSaisieDate.data();
        if (tape || !d || !d->isVisible()) return;
        tape = true;
        QTest::keyClicks(d, QString::fromLatin1("10/10/2026"));
        QTest::keyClick(d, Qt::Key_Return);
    });
    minuteur.start(5);
    double date = 0;
    ASSERT_TRUE(Executer(
        [&](TFicheCreationPunition* f) {
            const QPoint milieu = f->DTDateDemande->rect().center();
            QTest::mouseClick(f->DTDateDemande, Qt::LeftButton, {}, milieu);
            QTest::mouseDClick(f->DTDateDemande, Qt::LeftButton, {}, milieu);
            TVL_ATTENDRE_QUE(tape && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
            ASSERT_TRUE(tape && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
            date = f->DateDemande;
            // Takes the kind Autre if the base has such a nature, otherwise TIG: a rank of 0
            // stands for none.
            Cliquer(f->ListePunition, RangNature(kGenrePunitionAutre) ? RangNature(kGenrePunitionAutre) : RangNature(kGenrePunitionTIG));
            CliquerBouton(f->BtnValider);
        },
        positions));
    EXPECT_EQ(date, Q::Jour(9, 10)) << "Saturday 10 October: Friday 9";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlParametreLaDateChoisieNEstPasOuvree")), std::string::npos) << messages[0];
    const std::vector<Punition> v = PunitionsDe(e.bruno);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].DateDemande, Q::Jour(9, 10));
}

// A double click on a nature validates with it; on a reason, once a nature is chosen, with both.
TEST_F(CreationPunitionEssai, DoubleClicSurUneLigneValide) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    OffrirParametres();
    auto doubleClic = [](TVyxStringList* l, int position) {
        vcl::TRect r;
        l->RectangleCellule(0, position + l->FixedRows() - 1, r);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    };
    ChoisirEleves({"ALICE"});
    std::vector<uint32_t> positions;
    // No click on Valider: the answer is true only if the double click itself closed the dialog by
    // validating.
    ASSERT_TRUE(Executer([&](TFicheCreationPunition* f) { doubleClic(f->ListePunition, RangNature(kGenrePunitionTIG)); }, positions));
    ASSERT_TRUE(Executer(
        [&](TFicheCreationPunition* f) {
            Cliquer(f->ListePunition, RangNature(kGenrePunitionRetenue));
            doubleClic(f->ListeMotifSanction, RangMotif(bavardage));
        },
        positions));
    const std::vector<Punition> v = PunitionsDe(e.alice);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].Nature, NaturePunitionDeGenre(kGenrePunitionTIG));
    EXPECT_EQ(v[0].ObjetDossier, 0u);
    EXPECT_EQ(v[1].Nature, NaturePunitionDeGenre(kGenrePunitionRetenue));
    EXPECT_EQ(v[1].ObjetDossier, bavardage);
    // neither no reason nor "Bavardages" opens a pupil file
    TTableStockage* t = UnitePunitions().Table();
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        EXPECT_EQ(ElementsDossierCompterDe(kElementPunition, StockageNumeroRecordCourant(t)), 0u);
    // The settings were offered but not opened: a double click on an entry is not taken for one on
    // the creation row.
    EXPECT_TRUE(parametres.empty());
}

// The last line of fields is what the user must get: the dialog itself, then the creation row of
// each list. saisir and creerMotif count only for a teacher, and are left false for the other
// users.
struct CasDroitsCreation {
    const char* nom;
    essai::UtilisateurNotes utilisateur;
    bool saisir, creerMotif; // the teacher's profile
    bool dialogue, creationNatures, creationMotifs;
};

// Who may open the dialog and which creation rows he sees; a teacher is the requester of what he
// gives. Each user logged in in turn.
TEST_F(CreationPunitionEssai, DialogueEtLignesDeCreationSelonLUtilisateur) {
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy));
    // The teacher gets no creation row for natures, even with both rights. The last case shows
    // that the right to create reasons opens nothing without the right to give punishments.
    const std::vector<CasDroitsCreation> cas = {
        {"supervisor", essai::Compte(essai::kSuperviseur), false, false, true, true, true},
        {"secretary", essai::Compte(essai::kSecretaire), false, false, true, true, true},
        {"without the punishments' entry", essai::CompteSans(essai::kRestreint, {Droit::SBPermettreSaisiePunition}), false, false, false,
         false, false},
        {"consultation", essai::Compte(essai::kConsultation), false, false, false, false, false},
        {"teacher who may create reasons", essai::Enseignant(e.leroy), true, true, true, false, true},
        {"teacher who may not create reasons", essai::Enseignant(e.leroy), true, false, true, false, false},
        {"teacher who may not give punishments", essai::Enseignant(e.leroy), false, true, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        PunitionsSupprimerToutes();
        // Written before the login, so the session starts with these rights; users who are not
        // teachers have Professeur at 0 and skip it.
        if (c.utilisateur.Professeur) DonnerDroitsPunitions(c.utilisateur.Professeur, c.saisir, c.creerMotif);
        // a login of its own for each user, as a new session
        essai::ConnexionNotes session;
        ASSERT_TRUE(session.Connecter(c.utilisateur));
        OffrirParametres();
        ChoisirEleves({"ALICE"});
        // The three stay false when the dialog is refused, as the script does not run, which is
        // the result expected there.
        bool ouvert = false, natures = false, motifs = false;
        std::vector<uint32_t> positions;
        const bool valide = Executer(
            [&](TFicheCreationPunition* f) {
                ouvert = true;
                natures = f->ListePunition->VyxOptions() & AvecCreation;
                motifs = f->ListeMotifSanction->VyxOptions() & AvecCreation;
                Cliquer(f->ListePunition, RangNature(kGenrePunitionRetenue));
                if (c.utilisateur.Professeur && c.creerMotif) test::SauverImage(f, "creation-punition-enseignant");
                CliquerBouton(f->BtnValider);
            },
            positions);
        EXPECT_EQ(ouvert, c.dialogue);
        EXPECT_EQ(valide, c.dialogue);
        EXPECT_EQ(natures, c.creationNatures);
        EXPECT_EQ(motifs, c.creationMotifs);
        const std::vector<Punition> v = PunitionsDe(e.alice);
        ASSERT_EQ(v.size(), c.dialogue ? 1u : 0u);
        if (c.dialogue) {
            // Professeur is 0 for the supervisor and the secretary, so the same check covers a
            // punishment with no requesting teacher.
            EXPECT_EQ(v[0].ProfesseurDemandeur, c.utilisateur.Professeur);
        }
        RetirerPanelElevesSelection();
    }
}

} // namespace
