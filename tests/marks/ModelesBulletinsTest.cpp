// The report-card templates on screen: the declared options and their ties, the period sets and
// their summary, the miniature's division, the editor's list (create, rename, duplicate, delete),
// the period chooser, the templates per class and period and the section that switches the views.
// The pictures are taken with an administrator's rights in modification mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../dialogs/RepondeurSaisie.h"
#include "ConnexionNotes.h"
#include "FichierEcoleEssai.h"
#include "basefile/GardesPorts.h"
#include "admin/parameters/Parametres.h"
#include "basefile/EnteteBase.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/modeles/ApercuBulletin.h"
#include "marks/modeles/EcnAffMaquetteBulletin.h"
#include "marks/modeles/EcnMaquettePeriode.h"
#include "marks/modeles/EcnModelesBulletins.h"
#include "marks/modeles/EcnSelectPeriodeBulletin.h"
#include "marks/modeles/OptionsModele.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {
namespace {

// The whole record is zeroed before the declared defaults go in, so a byte that the defaults leave
// alone reads 0 and not whatever was on the stack. The tests below start from this record and set
// just the fields they care about.
Bulletin MbNeuf() {
    Bulletin r;
    std::memset(&r, 0, sizeof r);
    BulletinInitialiserParDefaut(r);
    return r;
}

// ---------------------------------------------------------------- the declared options

// Each box stands for one field, none twice, and a new template holds the declared default.
TEST(ModelesBulletinsOptions, ChampsEtDefauts) {
    Bulletin r = MbNeuf();
    // Champ returns a reference into r, so the address of a field identifies it. Two boxes tied to
    // the same field would give the same address twice and fail the count. The addresses hold
    // because r stays in place for the whole loop.
    std::vector<const uint8_t*> champs;
    for (const OptionModele& o : OptionsModele()) {
        const uint8_t* c = &o.Champ(r);
        EXPECT_EQ(std::count(champs.begin(), champs.end(), c), 0) << o.Controle;
        champs.push_back(c);
        // A Defaut of 2 takes the option out of the comparison. Any other value must be what
        // MbNeuf left in the field.
        if (o.Defaut != 2) {
            EXPECT_EQ(o.Champ(r), o.Defaut) << o.Controle;
        }
        // The pointers are compared, not the contents: the lookup must return the very entry of
        // the table. Two entries with one Controle name would also fail here, since a single name
        // cannot lead to both.
        EXPECT_EQ(OptionModeleNommee(o.Controle), &o);
    }
    // An unknown name gives a null pointer, so a caller has to test the result before using it, as
    // the next test does with ASSERT_NE.
    EXPECT_EQ(OptionModeleNommee("CheckBoxInconnue"), nullptr);
}

// The ties, one row per click: the fields set before, the box and its new state, the fields after
// and what the editor does next.
TEST(ModelesBulletinsOptions, Liens) {
    using Champs = std::vector<std::pair<uint8_t& (*)(Bulletin&), uint8_t>>;
// Each use makes a lambda without captures, which converts to the plain function pointer that
// Champs holds. A pointer to member would not do, because it cannot name a nested element such as
// Pied[2].Affichee.
#define MB(expr) [](Bulletin& r) -> uint8_t& { return r.expr; }
    // One click and its outcome. The fields in avant are laid over the defaults, so a field left
    // out of the row keeps its default. Only the fields in apres are compared one by one
    // afterwards.
    struct Cas {
        const char* quoi;
        Champs avant;
        const char* controle;
        bool coche;
        Champs apres;
        bool refuse, periodes;
        // Compared only when periodes is true; in the other rows the 0 is a filler. The rows that
        // open the chooser expect 0 for a comment zone and 2 for the B2I attestation.
        int mode;
    } cas[] = {
        {"absences de l'en-tête contre celles de la vie scolaire",
         {{MB(AbsencesEntete), 0}, {MB(AbsencesVieScolaire), 1}, {MB(CoursManquesVieScolaire), 1}, {MB(AbsencesNonJustifieesVieScolaire), 1}},
         "CheckBoxAbsences", true,
         {{MB(AbsencesEntete), 1}, {MB(AbsencesVieScolaire), 0}, {MB(CoursManquesVieScolaire), 0}, {MB(AbsencesNonJustifieesVieScolaire), 0}},
         false, false, 0},
        {"absences de l'en-tête ôtées avec leurs détails",
         {{MB(AbsencesEntete), 1}, {MB(CoursManquesEntete), 1}, {MB(AbsencesNonJustifieesEntete), 1}, {MB(AbsencesVieScolaire), 0}},
         "CheckBoxAbsences", false,
         {{MB(AbsencesEntete), 0}, {MB(CoursManquesEntete), 0}, {MB(AbsencesNonJustifieesEntete), 0}, {MB(AbsencesVieScolaire), 0}},
         false, false, 0},
        {"absences de la vie scolaire contre celles de l'en-tête",
         {{MB(AbsencesEntete), 1}, {MB(CoursManquesEntete), 1}, {MB(AbsencesNonJustifieesEntete), 1}},
         "CheckBoxAbsencesVS", true,
         {{MB(AbsencesVieScolaire), 1}, {MB(AbsencesEntete), 0}, {MB(CoursManquesEntete), 0}, {MB(AbsencesNonJustifieesEntete), 0}},
         false, false, 0},
        {"retards de la vie scolaire contre ceux de l'en-tête",
         {{MB(RetardsEntete), 1}, {MB(RetardsNonJustifiesEntete), 1}},
         "CheckBoxRetardsVS", true,
         {{MB(RetardsVieScolaire), 1}, {MB(RetardsEntete), 0}, {MB(RetardsNonJustifiesEntete), 0}}, false, false, 0},
        {"retards de l'en-tête ôtés avec leur détail",
         {{MB(RetardsEntete), 1}, {MB(RetardsNonJustifiesEntete), 1}, {MB(RetardsVieScolaire), 0}},
         "CheckBoxRetards", false, {{MB(RetardsEntete), 0}, {MB(RetardsNonJustifiesEntete), 0}}, false, false, 0},
        {"retards de la vie scolaire ôtés avec leur détail",
         {{MB(RetardsVieScolaire), 1}, {MB(RetardsNonJustifiesVieScolaire), 1}, {MB(RetardsEntete), 0}},
         "CheckBoxRetardsVS", false, {{MB(RetardsVieScolaire), 0}, {MB(RetardsNonJustifiesVieScolaire), 0}}, false, false, 0},
        {"le rappel des moyennes ôté emporte la moyenne annuelle",
         {{MB(MoyennesPeriodesPrecedentes), 1}, {MB(MoyenneAnnuelle), 1}},
         "CheckBoxRappelMoyenne", false, {{MB(MoyennesPeriodesPrecedentes), 0}, {MB(MoyenneAnnuelle), 0}}, false, false, 0},
        {"le rappel remis laisse la moyenne annuelle ôtée",
         {{MB(MoyennesPeriodesPrecedentes), 0}, {MB(MoyenneAnnuelle), 0}},
         "CheckBoxRappelMoyenne", true, {{MB(MoyennesPeriodesPrecedentes), 1}, {MB(MoyenneAnnuelle), 0}}, false, false, 0},
        {"la dernière zone du conseil reste",
         {{MB(Pied[0].Affichee), 0}, {MB(Pied[1].Affichee), 0}, {MB(Pied[2].Affichee), 1}},
         "CheckBoxApprG3", false, {{MB(Pied[2].Affichee), 1}}, true, false, 0},
        {"une zone du conseil ôtée quand une autre reste",
         {{MB(Pied[0].Affichee), 1}, {MB(Pied[2].Affichee), 1}},
         "CheckBoxApprG3", false, {{MB(Pied[0].Affichee), 1}, {MB(Pied[2].Affichee), 0}}, false, false, 0},
        {"une zone de commentaire seule ouvre le choix des périodes",
         {{MB(Pied[3].Affichee), 0}, {MB(Pied[4].Affichee), 0}, {MB(Pied[5].Affichee), 0}},
         "CheckBoxOrient2", true, {{MB(Pied[4].Affichee), 1}}, false, true, 0},
        {"une seconde zone de commentaire n'ouvre rien",
         {{MB(Pied[3].Affichee), 1}},
         "CheckBoxOrient2", true, {{MB(Pied[4].Affichee), 1}}, false, false, 0},
        {"une attestation cochée ouvre son choix",
         {{MB(B2I), 0}}, "CheckBoxB2I", true, {{MB(B2I), 1}}, false, true, 2},
        {"une attestation ôtée n'ouvre rien",
         {{MB(AFPS), 1}}, "CheckBoxAFPS", false, {{MB(AFPS), 0}}, false, false, 0},
        {"une case sans lien",
         {{MB(Rang), 0}}, "CheckBoxRangEleve", true, {{MB(Rang), 1}}, false, false, 0},
    };
#undef MB
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Bulletin r = MbNeuf();
        // The listed values are written straight into the record, without going through the ties.
        // A row can therefore start from a state that clicks alone might not reach, such as the
        // three council zones with only the last one shown.
        for (const auto& [champ, v] : c.avant) champ(r) = v;
        const OptionModele* o = OptionModeleNommee(c.controle);
        ASSERT_NE(o, nullptr);
        // Taken after the starting fields are set and before the click, so that a refusal can be
        // checked against the complete record.
        const Bulletin avant = r;
        // The record is changed in place and the returned effect says what the editor must do
        // next. In the row of the last council zone, Pied[0] and Pied[1] are 0 and Pied[2] is 1:
        // unchecking gives Refuse true, Stocke false, and Pied[2] stays 1.
        const EffetOption e = AppliquerOption(r, *o, c.coche);
        EXPECT_EQ(e.Refuse, c.refuse);
        EXPECT_EQ(e.Stocke, !c.refuse);
        EXPECT_EQ(e.OuvrirPeriodes, c.periodes);
        if (c.periodes) {
            EXPECT_EQ(e.ModePeriodes, c.mode);
        }
        for (const auto& [champ, v] : c.apres) EXPECT_EQ(champ(r), v);
        if (c.refuse) {
            // The comparison covers the whole record, so a refusal that changed a field missing
            // from apres would be caught too.
            EXPECT_EQ(std::memcmp(&avant, &r, sizeof r), 0) << "nothing stored";
        }
    }
}

// A comment zone unchecked loses its periods; checked again it has none.
TEST(ModelesBulletinsOptions, ZoneDeCommentaireVidee) {
    Bulletin r = MbNeuf();
    r.Pied[3].Affichee = 1;
    // 0x0C is bits 2 and 3. Bit 1 is T1 in the summary, so this set is T2 and T3.
    r.Pied[3].DefinirPeriodes(0x0C);
    const OptionModele* o = OptionModeleNommee("CheckBoxOrient1");
    AppliquerOption(r, *o, false);
    EXPECT_EQ(r.Pied[3].EnsemblePeriodes(), 0);
    // Checking the box again does not bring the old set back: the periods were erased from the
    // record by the unchecking, not just hidden.
    AppliquerOption(r, *o, true);
    EXPECT_EQ(ResumePeriodes(r.Pied[3].EnsemblePeriodes()), "()");
}

// The year average shows checked only with the previous averages.
TEST(ModelesBulletinsOptions, MoyenneAnnuelleAvecLeRappel) {
    Bulletin r = MbNeuf();
    const OptionModele* o = OptionModeleNommee("CheckBoxMoyenneAnnuelle");
    // The stored field stays 1 in both halves of the test and only the other field moves. A stored
    // 1 is therefore not enough to know what the box shows; OptionCochee has to be asked.
    r.MoyenneAnnuelle = 1;
    r.MoyennesPeriodesPrecedentes = 0;
    EXPECT_FALSE(OptionCochee(r, *o));
    r.MoyennesPeriodesPrecedentes = 1;
    EXPECT_TRUE(OptionCochee(r, *o));
}

// ---------------------------------------------------------------- period sets

TEST(ModelesBulletinsPeriodes, ResumeEtBascule) {
    EXPECT_EQ(ResumePeriodes(0), "()");
    // The summary follows the bit order, from bit 1 for T1, and puts a space after each name, the
    // last one included. The space before the closing bracket is part of the expected text.
    EXPECT_EQ(ResumePeriodes(1u << 1 | 1u << 3), "(T1 T3 )");
    EXPECT_EQ(ResumePeriodes(1u << 8), "(C )");
    uint16_t e = 0;
    // Rows count from 1 and do not match the bit numbers, because the headings take rows too. Row
    // 3 sets bit 2, row 6 sets bit 5, and rows 1, 5, 8, 0 and 10 leave the set as it is, which
    // ends at 4 + 32 = 36.
    for (int ligne : {3, 1, 5, 8, 6, 0, 10}) e = BasculerLignePeriode(e, ligne);
    EXPECT_EQ(e, (1u << 2) | (1u << 5)) << "the headings and rows out of range change nothing";
    EXPECT_EQ(ResumePeriodes(e), "(T2 S1 )");
    // The same row a second time clears its bit: 36 loses bit 2 and 32 is left, S1 alone.
    EXPECT_EQ(BasculerLignePeriode(e, 3), 1u << 5);
    for (int ligne = 1; ligne <= kLignesPeriodes; ++ligne)
        EXPECT_EQ(LignePeriodeSelectionnable(ligne), ligne != 1 && ligne != 5 && ligne != 8) << ligne;
    // The stored integer counts tenths and is written with two decimals and a comma: 5 gives 0,50
    // and 100 gives 10,00.
    EXPECT_EQ(TexteTolerance(5), "0,50");
    EXPECT_EQ(TexteTolerance(100), "10,00");
}

// ---------------------------------------------------------------- the miniature

TEST(ModelesBulletinsApercu, Division) {
    // The size is fixed so that the rectangles can be compared. The heights are shared out in 20
    // units between header, body and footer.
    const QSize taille(400, 420);
    struct Cas {
        const char* quoi;
        bool portrait, adresse, vs, resp, orient, attest;
        int entete, pied;
    } cas[] = {
        {"portrait sans adresse, rien au pied", true, false, false, false, false, false, 3, 1},
        {"l'adresse agrandit l'en-tête", true, true, false, false, false, false, 4, 1},
        {"portrait complet", true, false, true, true, true, true, 3, 4},
        {"le même en paysage", false, false, true, true, true, true, 3, 3},
        {"vie scolaire sans signataire", true, true, true, false, false, false, 4, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Bulletin r = MbNeuf();
        r.Portrait = c.portrait;
        r.AdresseResponsable = c.adresse;
        r.AbsencesVieScolaire = c.vs;
        // The school-life cases switch on two things together, the absences and the footer entry
        // of index 6, so the table does not tell which of them takes the room.
        r.Pied[6].Affichee = c.vs;
        r.FonctionImprimee = c.resp;
        // The loop runs from 1 to 4; element 0 is not touched and keeps its default.
        for (int z = 1; z <= 4; ++z) r.Orientations[z] = c.orient;
        r.ASSR = c.attest;
        const DispositionApercu d = DisposerApercu(r, taille);
        EXPECT_EQ(d.UnitesEntete, c.entete);
        EXPECT_EQ(d.UnitesPied, c.pied);
        // The body takes what the two others leave of the 20 units. The full portrait case has 3
        // and 4, so 13 for the body; the same content in landscape has 3 and 3, so 14.
        EXPECT_EQ(d.UnitesCorps, 20 - c.entete - c.pied);
        EXPECT_EQ(d.Visibles[kBlocAdresse], c.adresse);
        EXPECT_EQ(d.Visibles[kBlocSignataire], c.resp);
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. The strict
        // comparison therefore accepts bands that touch and rejects bands that share a single
        // pixel row.
        EXPECT_LT(d.Entete.bottom(), d.Corps.top());
        EXPECT_LT(d.Corps.bottom(), d.Pied.top());
    }
    // without appraisal columns the subjects take the room
    Bulletin r = MbNeuf();
    const DispositionApercu avec = DisposerApercu(r, taille);
    // Every teachers' column is hidden, not just one: the test is about the block disappearing
    // altogether and its width going to the subjects.
    for (auto& p : r.Professeurs) p.Affichee = 0;
    const DispositionApercu sans = DisposerApercu(r, taille);
    EXPECT_TRUE(avec.Visibles[kBlocAppreciations]);
    EXPECT_FALSE(sans.Visibles[kBlocAppreciations]);
    EXPECT_GT(sans.Blocs[kBlocServices].width(), avec.Blocs[kBlocServices].width());
}

// The establishment block: the template's own text always shows; the base's header shows its text
// and its logo as the base's settings say.
TEST(ModelesBulletinsApercu, BlocEtablissement) {
    // With parametres false the two flags have no say: the first row shows the text though its
    // flag is false and hides the logo though its flag is true. With parametres true each flag
    // decides for its own item, and both may be hidden.
    struct Cas {
        bool parametres, texte, logo;
        bool montreTexte, montreLogo;
    } cas[] = {
        {false, false, true, true, false}, {true, false, true, false, true}, {true, true, false, true, false},
        {true, true, true, true, true},    {true, false, false, false, false},
    };
    for (const Cas& c : cas) {
        const ContenuEtablissement e = ContenuBlocEtablissement(c.parametres, c.texte, c.logo);
        EXPECT_EQ(e.Texte, c.montreTexte) << c.parametres << c.texte << c.logo;
        EXPECT_EQ(e.Logo, c.montreLogo) << c.parametres << c.texte << c.logo;
    }
}

// ---------------------------------------------------------------- screens on a small base

// Three trimester classes 3A, 3B, 4A, a semester class 2S, a historical class 3H and a class
// deleted between them (a gap in the record numbers).
class ModelesBulletinsEcran : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    essai::ConnexionNotes connexion_;
    std::vector<std::string> messages;
    // What the message hook returns for every message, a plain notice as well as a question. A
    // test sets it to mrNo or mrYes before the action that asks.
    int reponse = vcl::mrYes;
    uint32_t c3A = 0, c3B = 0, c4A = 0, c2S = 0, c3H = 0;
    // The host widget created in SetUp is a child of this window, so Qt deletes it with the window
    // and the fixture never frees it.
    QWidget fenetre;
    QWidget* hote = nullptr;

    // Genre 1 makes a trimester class and 2 a semester class. The checks are EXPECT because ASSERT
    // returns without a value and cannot stand in a function that returns one.
    static uint32_t Classe(const std::string& nom, uint8_t genre) {
        EXPECT_TRUE(CreerClasse(nom));
        // Read straight after the creation, while the new class is still the current record; the
        // calls that follow work from this number.
        const uint32_t c = NumeroCourant(UniteClasses());
        EXPECT_TRUE(ModifierGenreNotationClasseParHandle(c, genre));
        // These links between the class and its periods carry the template and the closed mark.
        // The tests fetch them later with RelationsPeriodeClasseTrouver and would find nothing
        // without this call.
        CreerRelationsPeriodeClassePourClasse(c);
        return c;
    }
    // The tables are emptied and defined anew before anything is created, so each test starts with
    // the same classes. The calendar comes before the periods, and the periods before the classes
    // whose links refer to them.
    void SetUp() override {
        ReinitialiserCrochetsTables();
        LibererTables();
        DefinirTables();
        CalendrierBase cal;
        cal.PremierJour = 45900;
        cal.DernierJour = 46200;
        cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
        EcrireCalendrier(cal);
        PeriodesCreerParDefaut();
        BulletinsCreerParDefaut();
        c3A = Classe("3A", 1);
        // Created between 3A and 3B but deleted only after the last class exists. Deleted sooner,
        // its number could be given to a later class and there might be no gap to test.
        const uint32_t supprimee = Classe("3Z", 1);
        c3B = Classe("3B", 1);
        c4A = Classe("4A", 1);
        c2S = Classe("2S", 2);
        c3H = Classe("3H", 1);
        SurEnregistrement(UniteClasses(), c3H, [] { ClasseRendreHistorique(); });
        SurEnregistrement(UniteClasses(), supprimee, [] {
            // The links are found by the class's number, which is read from the current record, so
            // they have to go while the class is still there.
            SupprimerRelationsPeriodeClasseDeClasse(NumeroCourant(UniteClasses()));
            SupprimerClasse();
        });
        // the supervisor, administrator in modification
        ASSERT_TRUE(connexion_.Connecter(essai::kSuperviseur));
        // No current period: with one set and a class chosen, the editor would open on that
        // class's template instead of the row left last, as LigneEtOngletRetenus shows.
        AffichagePeriodes.Selection.Periode = 0;
        // No message window opens: the text is recorded and the answer comes at once from reponse.
        // The lambda holds this, so it must not be called once the fixture is gone.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return reponse;
        };
        FinaliserModelesBulletins();
        fenetre.resize(1100, 700);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1100, 700);
        // A widget counts as visible in Qt only if its ancestors are shown. Without this line the
        // isVisible checks on the buttons of the section would fail.
        fenetre.show();
    }
    // The views are closed before the tables are released, since they display the records of those
    // tables. This also runs when an assertion has stopped the test half-way, so the next test
    // does not inherit an open view.
    void TearDown() override {
        FinaliserSectionMaquettes();
        InitialiserVuesMaquettes();
        LibererFichesOuvertes();
        LibererTables();
        ReinitialiserCrochetsTables();
    }
    // Gives the record number of the template with exactly this name, case included, or 0 when
    // there is none. The tests use 0 as the sign that a template was not created or has been
    // deleted.
    static uint32_t Modele(const std::string& nom) {
        uint32_t n = 0;
        // The callback receives a bare pointer and captures nothing, so the name looked for and
        // the place for the result travel together in this pair. It lives on the stack, which
        // suffices because the result is read as soon as the walk returns.
        std::pair<std::string, uint32_t*> etat(nom, &n);
        BulletinsParcourir(
            [](void* p) -> uint32_t {
                auto* e = static_cast<std::pair<std::string, uint32_t*>*>(p);
                if (BulletinCourant().Nom.Texte() == e->first) *e->second = StockageNumeroRecordCourant(UniteBulletins().Table());
                return 0;
            },
            &etat);
        return n;
    }
    // Names in the order of the list on screen. Positions run from 1 to n in order 2 and are
    // turned into record numbers before the name is read; a position is not a record number, as
    // templates sort by name.
    static std::vector<std::string> Noms() {
        std::vector<std::string> v;
        const uint32_t n = BulletinsNombre();
        for (uint32_t i = 1; i <= n; ++i) v.push_back(BulletinNom(StockageRecordALaPosition(UniteBulletins().Table(), i, 2)));
        return v;
    }
    // Read from the global at each use and not kept in a variable, because several tests remove
    // the view and show it again, which replaces the form.
    static TFicheAffichageModelesBulletins* F() { return FicheAffichageModelesBulletins; }
    // Clicks the middle of the cell in column 0, so a row is reached the way a user reaches it.
    // The event goes to the client widget of the list, whose coordinates the cell rectangle uses.
    static void Cliquer(TVyxStringList* l, int row, bool deux = false) {
        vcl::TRect r;
        l->RectangleCellule(0, row, r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        if (deux) QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        else QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
    }
    // The row of a template (2 fixed rows above the first).
    static int Ligne(uint32_t modele) { return int(StockagePositionDuRecord(UniteBulletins().Table(), modele, 2)) + 1; }
};

TEST_F(ModelesBulletinsEcran, CreerRenommerDupliquerSupprimer) {
    AfficherModelesBulletins(hote);
    ASSERT_NE(F(), nullptr);
    TVyxStringList* l = F()->ListeModeles;
    EXPECT_EQ(Noms(), std::vector<std::string>{"Standard"});
    {
        // blanks around a name go; blanks alone create nothing; 25 characters are cut to 20; a name
        // taken whatever its case is refused with a message
        test::RepondeurSaisie saisies({"  Brevet blanc  "});
        // Row 1 is the second fixed row, whose click opens the field for a new name. Ligne never
        // returns it, since position 1 gives row 2.
        Cliquer(l, 1);
    }
    {
        // Return on blanks alone leaves the field open: the user then leaves with Escape
        int frappes = 0;
        // The click on row 1 does not return while the field is open, so the typing has to come
        // from a timer that fires during that wait.
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible()) return;
            // The first tick types the blanks and presses Return; a later tick that still finds
            // the field on screen presses Escape. Had Return closed the field, the count would
            // stop at 1 and the check for at least 2 would fail.
            if (frappes++ == 0) {
                champ->selectAll();
                QTest::keyClicks(champ, "    ");
                QTest::keyClick(champ, Qt::Key_Return);
            } else {
                QTest::keyClick(champ, Qt::Key_Escape);
            }
        });
        t.start(20);
        Cliquer(l, 1);
        EXPECT_GE(frappes, 2);
    }
    {
        test::RepondeurSaisie saisies({"ABCDEFGHIJKLMNOPQRSTUVWXY"});
        Cliquer(l, 1);
    }
    {
        test::RepondeurSaisie saisies({"BREVET BLANC"});
        Cliquer(l, 1);
    }
    // Four attempts leave two new templates: the trimmed name and the one cut to 20 letters, T
    // being the twentieth. The blanks and the name in capitals added nothing.
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ABCDEFGHIJKLMNOPQRST", "Brevet blanc", "Standard"}));
    // One message for the four attempts, so trimming, cutting and blanks are silent. The accents
    // are single bytes written as escapes; a hexadecimal digit placed right after such an escape
    // would be read as part of it.
    EXPECT_EQ(messages, std::vector<std::string>{"Ce nom existe d\xE9j\xE0 dans la liste."});
    messages.clear();

    // a created template takes the standard's header source and footer periods, defaults elsewhere
    SurEnregistrement(UniteBulletins(), 1, [] {
        Bulletin s = BulletinCourant();
        s.EnteteParametres = 0;
        s.Pied[3].DefinirPeriodes(0x0C);
        // Changed as a counter-check: this field is not inherited, so the new template must still
        // show the default 1 and not this 0.
        s.MoyenneEleve = 0;
        BulletinModifier(s);
    });
    {
        test::RepondeurSaisie saisies({"Examen"});
        Cliquer(l, 1);
    }
    const uint32_t examen = Modele("Examen");
    ASSERT_NE(examen, 0u);
    SurEnregistrement(UniteBulletins(), examen, [] {
        EXPECT_EQ(BulletinCourant().EnteteParametres, 0);
        EXPECT_EQ(BulletinCourant().Pied[3].EnsemblePeriodes(), 0x0C);
        EXPECT_EQ(BulletinCourant().MoyenneEleve, 1);
    });

    // renamed by a double click; the standard's name is not open to a change
    {
        test::RepondeurSaisie saisies({"Examen blanc"});
        Cliquer(l, Ligne(examen));
        Cliquer(l, Ligne(examen), true);
    }
    EXPECT_EQ(BulletinNom(examen), "Examen blanc");
    {
        test::RepondeurSaisie saisies({"Autre"});
        Cliquer(l, Ligne(1));
        Cliquer(l, Ligne(1), true);
        // The prepared answer was never used, which shows that no input field opened. The
        // unchanged name alone would not tell a field that never opened from a refused entry.
        EXPECT_EQ(saisies.Reponses(), 0);
    }
    EXPECT_EQ(BulletinNom(1), "Standard");

    // duplicated: the copy differs only by its name and ident
    const uint32_t brevet = Modele("Brevet blanc");
    // The source is given values of its own before the copy, so that the comparison further down
    // deals with more than an untouched template.
    SurEnregistrement(UniteBulletins(), brevet, [] {
        Bulletin b = BulletinCourant();
        b.Rang = 1;
        b.Portrait = 0;
        b.LibelleASSR.Affecter("Attestation");
        BulletinModifier(b);
    });
    Cliquer(l, Ligne(brevet));
    {
        test::RepondeurSaisie saisies({"Copie"});
        QTest::mouseClick(F()->BtnCreer, Qt::LeftButton);
    }
    const uint32_t copie = Modele("Copie");
    ASSERT_NE(copie, 0u);
    Bulletin a{}, b{};
    SurEnregistrement(UniteBulletins(), brevet, [&] { a = BulletinCourant(); });
    SurEnregistrement(UniteBulletins(), copie, [&] { b = BulletinCourant(); });
    EXPECT_NE(a.Ident, b.Ident);
    // The three fields that may differ are made equal, then the records are compared byte for
    // byte. A new field that must be unique to each template has to be added here, or the
    // comparison will fail.
    b.Ident = a.Ident;
    b.CleFichier = a.CleFichier;
    b.Nom = a.Nom;
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    test::SauverImage(&fenetre, "modeles-bulletins-liste");

    // deletion: refused for the standard and while a link uses it, then allowed
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c3A, kPeriodeT2));
    // Works on the current link, the one the line above has just found, so nothing that moves the
    // current record may come between the two. From here 3A uses the copy for T2, and that is what
    // blocks the deletion.
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(copie));
    Cliquer(l, Ligne(copie));
    QTest::keyClick(l, Qt::Key_Delete);
    Cliquer(l, Ligne(1));
    QTest::keyClick(l, Qt::Key_Delete);
    // The hook answers mrYes at this point, so both templates survive because the deletion is
    // refused, not because the user said no. One message comes from each attempt.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_NE(Modele("Copie"), 0u);
    EXPECT_NE(Modele("Standard"), 0u);
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c3A, kPeriodeT2));
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(1));
    messages.clear();
    // The link was given back to template 1 just above, so the deletion now depends on the answer
    // alone: No first, then Yes on the same template.
    reponse = vcl::mrNo;
    Cliquer(l, Ligne(copie));
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_NE(Modele("Copie"), 0u) << "No keeps it";
    reponse = vcl::mrYes;
    Cliquer(l, Ligne(copie));
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_EQ(Modele("Copie"), 0u);
    EXPECT_EQ(messages.size(), 2u) << "the two confirmations";
}

// Who may change the report-card templates, whatever reaches the change: the Delete key, the copy
// button, an option box, a zone's period chooser. The supervisor does; a secretary whose group may not set up the report
// cards and a consultation user are refused with the message, nothing written. The base written
// and read back keeps what was allowed.
TEST_F(ModelesBulletinsEcran, DroitDeModifierLesModeles) {
    ASSERT_TRUE(BulletinsCreer("Copie"));
    const std::string refus = TraduireCle("EcnModelesBulletinsModificationNonAutorisee");
    // Each list holds the exact messages expected from one way of changing a template, an empty
    // list meaning silence. The supervisor's only message is the confirmation asked before a
    // deletion.
    const struct {
        const char* nom;
        essai::UtilisateurNotes qui;
        std::vector<std::string> option, periodes, copie, suppression;
        bool change;
    } cas[] = {
        {"bureau sans le param\xE9trage des bulletins", essai::CompteSans(essai::kRestreint, {Droit::SBModifParametrageBulletin}), {refus},
         {refus}, {refus}, {refus}, false},
        {"utilisateur en consultation", essai::Compte(essai::kConsultation), {refus}, {refus}, {refus}, {refus}, false},
        {"superviseur", essai::Compte(essai::kSuperviseur), {}, {}, {}, {TraduireCle("EcnModelesBulletinsSuppressionConfirme")}, true},
    };
    // The supervisor has to come last: that pass deletes Copie and creates Double, while the
    // refused passes need Copie present and Double absent.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        RetirerModelesBulletins();
        ASSERT_TRUE(connexion_.Connecter(c.qui));
        AfficherModelesBulletins(hote);
        TVyxStringList* l = F()->ListeModeles;
        // an option box clicked on the standard template
        Cliquer(l, Ligne(1));
        F()->OngletParametresBulletin->setCurrentIndex(0);
        messages.clear();
        QCheckBox* photo = F()->Cases["CheckBoxPhoto"];
        // Clicked near the left edge, on the box itself. The middle of a wide check box can lie
        // beyond its label, where Qt does not toggle it.
        QTest::mouseClick(photo, Qt::LeftButton, {}, QPoint(6, photo->height() / 2));
        EXPECT_EQ(messages, c.option);
        SurEnregistrement(UniteBulletins(), 1, [&] { EXPECT_EQ(BulletinCourant().Photo, c.change ? 1 : 0); });
        // Qt toggles the box on the click by itself, so after a refusal it has to be set back to
        // the stored value. This would fail if only the writing were blocked.
        EXPECT_EQ(photo->isChecked(), c.change) << "the box shows the template";
        // the chooser of a comment zone's periods, which writes each period at once
        messages.clear();
        int choix = 0;
        {
            // Stands ready in the refused cases too, but must not be used there: the refusal comes
            // before the chooser opens, so choix stays 0.
            test::Repondeur<TFichePeriodeBulletin> periodes([&](TFichePeriodeBulletin* d) {
                ++choix;
                QTest::mouseClick(d->SpeedButton2, Qt::LeftButton);
            });
            F()->ChoisirPeriodes(0, 5);
        }
        EXPECT_EQ(messages, c.periodes);
        EXPECT_EQ(choix, c.change ? 1 : 0);
        // the copy button on it
        messages.clear();
        {
            test::RepondeurSaisie saisies({"Double"});
            QTest::mouseClick(F()->BtnCreer, Qt::LeftButton);
        }
        EXPECT_EQ(messages, c.copie);
        EXPECT_EQ(Modele("Double") != 0, c.change);
        // the Delete key on another
        Cliquer(l, Ligne(Modele("Copie")));
        // Emptied after the row is selected, so that only what the Delete key raises is compared.
        messages.clear();
        QTest::keyClick(l, Qt::Key_Delete);
        EXPECT_EQ(messages, c.suppression);
        EXPECT_EQ(Modele("Copie") == 0, c.change);
    }
    essai::GardesPortsBase ports;
    QTemporaryDir dossier;
    // The view is removed by the callback that the helper receives. The macro stops the test if
    // the helper fails, since the checks after it would then read a base that was not reloaded.
    ASSERT_NO_FATAL_FAILURE(essai::EcrireEtLireFichierEcole(dossier, [] { RetirerModelesBulletins(); }, messages));
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Double", "Standard"}));
    SurEnregistrement(UniteBulletins(), 1, [] { EXPECT_EQ(BulletinCourant().Photo, 1); });
}

// The option boxes on screen: a tie stored at once, the last council zone kept, the period chooser
// opened by a comment zone checked alone, its bits and its summary.
TEST_F(ModelesBulletinsEcran, OptionsEtPeriodes) {
    essai::GardeCrochet<std::array<uint16_t, 32>> reglages{Entete.Reglages};
    ASSERT_TRUE(parametres::ModifierAfficherMoyenneGenerale(true));
    AfficherModelesBulletins(hote);
    TVyxStringList* l = F()->ListeModeles;
    Cliquer(l, Ligne(1));
    ASSERT_TRUE(F()->OngletParametresBulletin->isEnabled());
    auto cocher = [](QCheckBox* c) {
        c->window()->activateWindow();
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    };
    // Reads the record again at each call, so the checks see what was stored and not what the
    // boxes show.
    auto relu = [] {
        Bulletin r{};
        SurEnregistrement(UniteBulletins(), 1, [&] { r = BulletinCourant(); });
        return r;
    };
    F()->OngletParametresBulletin->setCurrentIndex(kOngletPied);
    cocher(F()->Cases["CheckBoxAbsencesVS"]);
    // One click moves four things: the school-life field goes to 1, the header field to 0, the
    // header box loses its tick and the detail box of the school-life absences becomes available.
    EXPECT_EQ(relu().AbsencesVieScolaire, 1);
    EXPECT_EQ(relu().AbsencesEntete, 0);
    EXPECT_FALSE(F()->Cases["CheckBoxAbsences"]->isChecked());
    EXPECT_TRUE(F()->Cases["CBPreciserAbsInjustifieesVS"]->isEnabled());
    cocher(F()->Cases["CheckBoxApprG3"]);
    EXPECT_EQ(relu().Pied[2].Affichee, 1) << "the only council zone stays";
    // the general average box follows the base's setting
    EXPECT_TRUE(F()->Cases["CheckBoxMoyenne"]->isEnabled());
    ASSERT_TRUE(parametres::ModifierAfficherMoyenneGenerale(false));
    // The setting was changed behind the form's back; loading the template again is what brings
    // the box into line with it.
    F()->ChargerModeleDansFiche();
    EXPECT_FALSE(F()->Cases["CheckBoxMoyenne"]->isEnabled());
    EXPECT_TRUE(F()->Cases["CheckBoxApprG3"]->isChecked());

    std::vector<std::string> vues;
    test::Repondeur<TFichePeriodeBulletin> choix([&](TFichePeriodeBulletin* d) {
        vues.push_back(d->LabelZone->text().toStdString());
        // Rows 1 and 8 are headings and must stay without effect. Rows 3 and 6 set bits 2 and 5,
        // which the summary shows as T2 and S1.
        for (int ligne : {3, 1, 6, 8}) {
            QListWidget* liste = d->ListePeriode;
            // Rows count from 1 and list items from 0, hence the subtraction. The item rectangle
            // is in viewport coordinates, so the click has to go to the viewport.
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne - 1)).center());
        }
        test::SauverImage(d, "modeles-bulletins-periodes");
        QTest::mouseClick(d->SpeedButton2, Qt::LeftButton);
    });
    cocher(F()->Cases["CheckBoxOrient2"]);
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(relu().Pied[4].EnsemblePeriodes(), (1u << 2) | (1u << 5));
    EXPECT_EQ(F()->LibellesPeriodes["LabelOrient2"]->text().toStdString(), "(T2 S1 )");
    // a second zone opens nothing
    cocher(F()->Cases["CheckBoxOrient1"]);
    // Orient2 is still checked at this moment, so Orient1 is not the first comment zone and the
    // number of openings stays at 1.
    EXPECT_EQ(vues.size(), 1u);
    // unchecked, the zone loses its periods
    cocher(F()->Cases["CheckBoxOrient2"]);
    EXPECT_EQ(F()->LibellesPeriodes["LabelOrient2"]->text().toStdString(), "()");
    // Lets the pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    test::SauverImage(&fenetre, "modeles-bulletins-pied-1100");
    F()->OngletParametresBulletin->setCurrentIndex(kOngletCorps);
    QApplication::processEvents();
    test::SauverImage(&fenetre, "modeles-bulletins-corps-1100");
    fenetre.resize(800, 560);
    hote->setGeometry(0, 0, 800, 560);
    RedimensionnerModelesBulletins();
    QApplication::processEvents();
    test::SauverImage(&fenetre, "modeles-bulletins-corps-800");
}

// The assignment of templates to the classes' periods (the per-period view), under the same right:
// a secretary whose group may not set up the report cards is refused with the message by the
// period's button and by a cell, nothing assigned.
TEST_F(ModelesBulletinsEcran, AffectationRefuseeSansLeParametrage) {
    ASSERT_TRUE(BulletinsCreer("Brevet"));
    ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBModifParametrageBulletin}));
    AfficherMaquettesParPeriode(hote);
    TFicheAffichageMaquettePeriode* f = FicheAffichageMaquettePeriode;
    ASSERT_NE(f, nullptr);
    // The view itself is open to changes, so the refusals that follow come from the check of the
    // right at the moment of the change and not from a locked grid.
    ASSERT_TRUE(f->Modifiable) << "modification mode, no teacher";
    messages.clear();
    QTest::mouseClick(f->Boutons[1], Qt::LeftButton);
    f->ChoisirCellule(1, 1);
    const std::string refus = TraduireCle("EcnModelesBulletinsModificationNonAutorisee");
    // Two messages for two ways in, the button and the cell: each of them makes the check itself.
    EXPECT_EQ(messages, (std::vector<std::string>{refus, refus}));
    for (uint32_t classe : {c3A, c3B, c4A}) EXPECT_EQ(RecupererBulletinPeriodeDeClasse(classe, kPeriodeT1), 1u);
}

// The grid: historical and deleted classes out, the semester class's periods after the
// trimesters, a closed trimester grey and kept by every assignment.
TEST_F(ModelesBulletinsEcran, AffectationParClassesEtPeriodes) {
    ASSERT_TRUE(BulletinsCreer("Brevet"));
    const uint32_t brevet = Modele("Brevet");
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c3B, kPeriodeT1));
    // Applies to the link found on the line above. It is done before the view is shown, so the
    // grid already loads this period as closed.
    ASSERT_TRUE(ModifierClotureNoteRelationPeriodeClasse(true));
    AfficherMaquettesParPeriode(hote);
    TFicheAffichageMaquettePeriode* f = FicheAffichageMaquettePeriode;
    ASSERT_NE(f, nullptr);
    std::vector<std::string> lignes, colonnes;
    for (const LigneMaquettes& x : f->Donnees.Lignes) lignes.push_back(x.Nom);
    for (const ColonneMaquettes& x : f->Donnees.Colonnes) colonnes.push_back(x.Nom);
    EXPECT_EQ(lignes, (std::vector<std::string>{"2S", "3A", "3B", "4A"}));
    ASSERT_GE(colonnes.size(), 5u);
    EXPECT_EQ(f->Donnees.Colonnes[0].Periode, kPeriodeT1);
    EXPECT_EQ(f->Donnees.Colonnes[3].Periode, kPeriodeS1);
    QTableWidget* g = f->ListeMaquette;
    // Grid rows count from 0 and column 0 holds the class names, so row 2 is 3B and column 1 is
    // the first trimester. The next column, still open, stays white.
    EXPECT_EQ(g->item(2, 1)->background().color(), QColor(0xE0E0E0)) << "3B's closed first trimester";
    EXPECT_EQ(g->item(2, 2)->background().color(), QColor(Qt::white));

    // the selected classes 3A and 3B, the second trimester
    auto cliquerLigne = [g](int r, Qt::KeyboardModifiers m) {
        // The click lands in column 0, on the class name, so it selects the row without touching a
        // period cell.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, m, g->visualRect(g->model()->index(r, 0)).center());
    };
    cliquerLigne(1, {});
    cliquerLigne(2, Qt::ControlModifier);
    EXPECT_EQ(f->ClassesSelectionnees(), (std::vector<uint32_t>{c3A, c3B}));
    // the counter window shows only for more than one link
    essai::GardeCrochet<AttenteComptee> attente{ControlesDonnees.Attente};
    std::vector<uint32_t> compteurs;
    // Takes the place of the counter window and keeps the number of links announced, so the test
    // can tell one call for two links from two calls for one.
    ControlesDonnees.Attente.Montrer = [&](const std::string&, uint32_t n) { compteurs.push_back(n); };
    int dialogues = 0;
    {
        test::Repondeur<TFicheAffectationMaquette> dlg([&](TFicheAffectationMaquette* d) {
            ++dialogues;
            EXPECT_TRUE(d->RBSelectionsClasses->isChecked());
            d->CBModeleBulletin->setCurrentIndex(d->CBModeleBulletin->findText("Brevet"));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        // Boutons[2] belongs to the second trimester, as Boutons[1] does to the first; Boutons[0],
        // used further down, covers all periods.
        QTest::mouseClick(f->Boutons[2], Qt::LeftButton);
    }
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(c3A, kPeriodeT2), brevet);
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(c3B, kPeriodeT2), brevet);
    // 4A was not selected and T1 was not the period of the button: the assignment must spill over
    // neither to another class nor to another period.
    EXPECT_NE(RecupererBulletinPeriodeDeClasse(c4A, kPeriodeT2), brevet);
    EXPECT_NE(RecupererBulletinPeriodeDeClasse(c3A, kPeriodeT1), brevet);
    EXPECT_EQ(compteurs, std::vector<uint32_t>{2});
    compteurs.clear();
    // The result is the number of links changed, here 1.
    EXPECT_EQ(AppliquerAffectationMaquette({c4A}, false, kPeriodeT3, brevet), 1u);
    EXPECT_TRUE(compteurs.empty()) << "one link, no counter";
    test::SauverImage(&fenetre, "modeles-bulletins-par-periode-1100");
    // no row selected: only "à toutes les classes"; Annuler changes nothing, Valider gives the
    // template to every class of the table for every period, past the gap of the deleted class,
    // the closed link excepted
    const uint32_t avant3B = RecupererBulletinPeriodeDeClasse(c3B, kPeriodeT1);
    g->clearSelection();
    // Annuler goes first, while 4A still has its old template for the first trimester. After
    // Valider the check that nothing changed would have no meaning.
    for (bool valider : {false, true}) {
        test::Repondeur<TFicheAffectationMaquette> seule([&](TFicheAffectationMaquette* d) {
            EXPECT_FALSE(d->RBSelectionsClasses->isEnabled());
            EXPECT_TRUE(d->RBSelectionToutesClasse->isChecked());
            d->CBModeleBulletin->setCurrentIndex(d->CBModeleBulletin->findText("Brevet"));
            QTest::mouseClick(valider ? d->BtnValider : d->BtnAnnuler, Qt::LeftButton);
        });
        QTest::mouseClick(f->Boutons[0], Qt::LeftButton);
        if (!valider) {
            EXPECT_NE(RecupererBulletinPeriodeDeClasse(c4A, kPeriodeT1), brevet) << "Annuler changes nothing";
        }
    }
    for (uint32_t c : {c3A, c4A})
        for (uint32_t p : {kPeriodeT1, kPeriodeT2, kPeriodeT3}) EXPECT_EQ(RecupererBulletinPeriodeDeClasse(c, p), brevet) << c << " " << p;
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(c2S, kPeriodeS2), brevet);
    // 3B is left out of the loop above because its first trimester is closed: that link must keep
    // the template it had before.
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(c3B, kPeriodeT1), avant3B);
    EXPECT_EQ(g->item(2, 1)->text().toStdString(), BulletinNom(avant3B)) << "the grid refreshed after Valider";
    EXPECT_EQ(g->item(3, 1)->text().toStdString(), "Brevet");
    // a closed cell refuses the choice: no pop-up list
    {
        int listes = 0;
        test::Repondeur<QMenu> menu([&](QMenu* m) {
            ++listes;
            // Closes the list if one opens by mistake, so the test fails on the count below
            // instead of waiting on a menu.
            m->close();
        });
        const QPoint p = g->visualRect(g->model()->index(2, 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        EXPECT_EQ(listes, 0);
    }
    // an open cell: the list of templates in name order, the second chosen by the keyboard
    std::vector<std::string> choix;
    test::Repondeur<QMenu> liste([&](QMenu* m) {
        for (QAction* a : m->actions()) choix.push_back(a->text().toStdString());
        // No entry is active when the list opens, so the first Down goes to Brevet and the second
        // to Standard.
        QTest::keyClick(m, Qt::Key_Down);
        QTest::keyClick(m, Qt::Key_Down);
        QTest::keyClick(m, Qt::Key_Return);
    });
    // the cell made current by the mouse, its list opened by Enter
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(3, 2)).center());
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(choix, (std::vector<std::string>{"Brevet", "Standard"}));
    // 4A had Brevet for this period after the assignment to all classes, so finding template 1
    // proves that the choice in the list was written.
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(c4A, kPeriodeT2), 1u);
    EXPECT_EQ(g->item(3, 2)->text().toStdString(), "Standard");
    fenetre.resize(700, 480);
    hote->setGeometry(0, 0, 700, 480);
    RedimensionnerMaquettesParPeriode();
    QApplication::processEvents();
    test::SauverImage(&fenetre, "modeles-bulletins-par-periode-700");
}

// Unchecking a teachers' column that holds appraisals of a class using the template asks first; No
// keeps it. A column without appraisals goes without a question.
TEST_F(ModelesBulletinsEcran, ColonneAvecAppreciationsDemandee) {
    // The question depends on this: the appraisal below belongs to 3A, which must be using
    // template 1 for that period.
    ASSERT_EQ(RecupererBulletinPeriodeDeClasse(c3A, kPeriodeT1), 1u);
    // The 2 is the teachers' column, counted from 1. It matches Professeurs[1] in the record and
    // CheckBoxAppr2 on screen; column 3 gets no appraisal.
    ASSERT_TRUE(CreerAppreciation(0, c3A, 0, 2, kPeriodeT1, "Bon trimestre"));
    SurEnregistrement(UniteBulletins(), 1, [] {
        Bulletin b = BulletinCourant();
        b.Professeurs[1].Affichee = 1;
        b.Professeurs[2].Affichee = 1;
        BulletinModifier(b);
    });
    AfficherModelesBulletins(hote);
    Cliquer(F()->ListeModeles, Ligne(1));
    F()->OngletParametresBulletin->setCurrentIndex(kOngletCorps);
    QApplication::processEvents();
    auto colonne = [](int n) {
        uint8_t v = 0;
        SurEnregistrement(UniteBulletins(), 1, [&] { v = BulletinCourant().Professeurs[n - 1].Affichee; });
        return v;
    };
    auto decocher = [this](const char* nom) {
        QCheckBox* c = F()->Cases[nom];
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    };
    reponse = vcl::mrNo;
    decocher("CheckBoxAppr2");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(colonne(2), 1) << "No keeps the column";
    // After a No the box must show its tick again, although the click had removed it.
    EXPECT_TRUE(F()->Cases["CheckBoxAppr2"]->isChecked());
    reponse = vcl::mrYes;
    decocher("CheckBoxAppr2");
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(colonne(2), 0);
    decocher("CheckBoxAppr3");
    EXPECT_EQ(messages.size(), 2u) << "no appraisal in column 3";
    EXPECT_EQ(colonne(3), 0);
}

// A title typed and left by a click on another panel: a zone's title is not stored, a certificate's
// title is; Enter stores both.
TEST_F(ModelesBulletinsEcran, TitresQuittesParUnClic) {
    SurEnregistrement(UniteBulletins(), 1, [] {
        Bulletin b = BulletinCourant();
        b.ASSR = 1;
        BulletinModifier(b);
    });
    AfficherModelesBulletins(hote);
    Cliquer(F()->ListeModeles, Ligne(1));
    F()->OngletParametresBulletin->setCurrentIndex(kOngletPied);
    QApplication::processEvents();
    // Panel, whether Enter ends the typing, the text typed, and whether that text must end up in
    // the record.
    struct Cas {
        const char* panneau;
        bool entree;
        const char* texte;
        bool stocke;
    } cas[] = {{"VyxPanelApprG3", false, "Bilan", false},
               {"VyxPanelASSR1", false, "Bilan", true},
               {"VyxPanelApprG3", true, "Bilan du conseil", true}};
    // The first and third cases use the same panel with different texts. A title from the first
    // case that was stored late could not pass for the result of the third.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.panneau);
        QLabel* p = F()->PanneauxTexte[c.panneau];
        QLabel* ailleurs = F()->PanneauxTexte["VyxPanelAppCPE"];
        bool tape = false;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            TChampsSaisieTexte* champ = ChampSaisieTexte.data();
            // The timer goes on firing, so tape makes the typing happen once. The pointer is null
            // as long as no field is open, and those ticks are skipped.
            if (tape || !champ || !champ->isVisible()) return;
            tape = true;
            champ->selectAll();
            QTest::keyClicks(champ, c.texte);
            if (c.entree) QTest::keyClick(champ, Qt::Key_Return);
            else QTest::mouseClick(ailleurs, Qt::LeftButton);
        });
        t.start(10);
        // Does not return before the field is closed, so the record can be read right after it.
        // The typing is done by the timer during this call.
        QTest::mouseDClick(p, Qt::LeftButton);
        EXPECT_TRUE(tape);
        Bulletin r{};
        SurEnregistrement(UniteBulletins(), 1, [&] { r = BulletinCourant(); });
        // Picks the stored title behind the panel: the certificate has a field of its own, while
        // VyxPanelApprG3 shows the title of Pied[2].
        const std::string titre = std::string(c.panneau) == "VyxPanelASSR1" ? r.LibelleASSR.Texte() : r.Pied[2].Libelle.Texte();
        // Both sides are truth values: when nothing should be stored, any title other than the
        // typed one is accepted. The next line asks the same of the panel, so screen and record
        // must agree.
        EXPECT_EQ(titre == c.texte, c.stocke) << titre;
        EXPECT_EQ(p->text().toStdString() == c.texte, c.stocke);
    }
}

// Reopened, the editor selects the row and the tab left last; with a period current and a class
// chosen, the class's template for that period instead.
TEST_F(ModelesBulletinsEcran, LigneEtOngletRetenus) {
    ASSERT_TRUE(BulletinsCreer("Brevet"));
    const uint32_t brevet = Modele("Brevet");
    AfficherModelesBulletins(hote);
    Cliquer(F()->ListeModeles, Ligne(1));
    QTabBar* barre = F()->OngletParametresBulletin->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kOngletPied).center());
    RetirerModelesBulletins();
    AfficherModelesBulletins(hote);
    // Template 1 is selected again although Brevet sorts before it, so the row comes from what was
    // remembered and not from the top of the list.
    EXPECT_EQ(F()->ModeleSelectionne(), 1u);
    EXPECT_EQ(F()->OngletParametresBulletin->currentIndex(), int(kOngletPied));
    RetirerModelesBulletins();
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c4A, kPeriodeT2));
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(brevet));
    // This choice and the period set on the next line are both needed for the editor to leave the
    // remembered row. It must then open on Brevet, although Standard was selected last.
    SelectionRessources[kVueRessourceClasses].Remplacer(c4A);
    AffichagePeriodes.Selection.Periode = kPeriodeT2;
    AfficherModelesBulletins(hote);
    EXPECT_EQ(F()->ModeleSelectionne(), brevet);
    EXPECT_TRUE(F()->OngletParametresBulletin->isEnabled());
    // This selection is global and SetUp does not reset it, unlike the current period, so a later
    // test would otherwise start with 4A still chosen.
    SelectionRessources[kVueRessourceClasses].Vider();
}

// The section: the view remembered when the sheet is left, the per-period view an administrator's.
TEST_F(ModelesBulletinsEcran, SectionDesDeuxVues) {
    AfficherSectionMaquettes(hote);
    EXPECT_EQ(VueMaquettesCourante, 1);
    ASSERT_NE(FicheAffichageMaquetteBulletin, nullptr);
    // side by side, neither over the other
    EXPECT_FALSE(FicheAffichageMaquetteBulletin->BtnAffModele->geometry().intersects(FicheAffichageMaquetteBulletin->BtnAffPerso->geometry()));
    EXPECT_TRUE(FicheAffichageMaquetteBulletin->BtnAffPerso->isVisible());
    QTest::mouseClick(FicheAffichageMaquetteBulletin->BtnAffPerso, Qt::LeftButton);
    EXPECT_EQ(VueMaquettesCourante, 2);
    EXPECT_NE(FicheAffichageMaquettePeriode, nullptr);
    // Changing view closes the template editor; the two views are not kept open together.
    EXPECT_FALSE(ModelesBulletinsOuvert);
    // the button of the view shown does nothing
    QTest::mouseClick(FicheAffichageMaquetteBulletin->BtnAffPerso, Qt::LeftButton);
    EXPECT_EQ(VueMaquettesCourante, 2);
    RetirerSectionMaquettes();
    // 0 means that no view is shown. The view to come back to is remembered elsewhere, since
    // showing the section again gives 2.
    EXPECT_EQ(VueMaquettesCourante, 0);
    AfficherSectionMaquettes(hote);
    EXPECT_EQ(VueMaquettesCourante, 2) << "the view left last";
    RetirerSectionMaquettes();
    // the secretary is no administrator
    ASSERT_TRUE(connexion_.Connecter(essai::kSecretaire));
    AfficherSectionMaquettes(hote);
    EXPECT_TRUE(FicheAffichageMaquetteBulletin->BtnAffModele->isVisible());
    EXPECT_FALSE(FicheAffichageMaquetteBulletin->BtnAffPerso->isVisible());
    // View 2 was the last one left, but this account has no access to it, so the remembered view
    // gives way to view 1.
    EXPECT_EQ(VueMaquettesCourante, 1);
}

} // namespace
} // namespace tvl
