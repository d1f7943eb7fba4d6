// The sanction rows over the fixture's classes, the supervisor logged in: the period texts as a table
// of cases read from the rows, the fields a group of sanctions shares as a table, the rows' labels
// and ranks, the sort keys, and the rows built from the list's criteria over classes and from the
// pupils clicked in the docked panel.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/ArrayInstances.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Owns a LongSet for the length of a scope: initialised first, filled from the list, released by
// the destructor. Copying is deleted because a copied set would be released once by each holder.
struct EnsembleSanctionsEssai {
    LongSet s{};
    EnsembleSanctionsEssai(std::initializer_list<uint32_t> valeurs = {}) {
        LongSetInitialiser(s);
        // The set comes second in the argument order, after the value; a braced list such as {a,
        // b} gives a set of two sanction numbers.
        for (uint32_t v : valeurs) LongSetAjouter(v, s);
    }
    ~EnsembleSanctionsEssai() { LongSetLiberer(s); }
    EnsembleSanctionsEssai(const EnsembleSanctionsEssai&) = delete;
    EnsembleSanctionsEssai& operator=(const EnsembleSanctionsEssai&) = delete;
};

class LignesSanctionsEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // Designated by address in SetUp, so the row functions, which take no list argument, work on
    // this member. It has to stay alive until TearDown withdraws the designation.
    LignesSanctionsEcran lignes;
    uint32_t durand = 0, noel = 0, adam = 0, bagarre = 0, insolence = 0;

    // The base fixture runs first because the classes and pupils in e are used below. Each
    // creation is followed at once by a read of its table's current record, which is how the new
    // number is obtained; another creation in the same table between the two would yield the wrong
    // number.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        NaturesSanctionCreerParDefaut();
        ASSERT_TRUE(NatureSanctionCreer("Retenue du mercredi", kSanctionPropre));
        // The default reasons and, further down, the default functions are created only into an
        // empty table, so a fixture that already holds some does not get them twice.
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        ASSERT_TRUE(CreerEleve("DURAND", "lea", 0, 39000));
        durand = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, durand, Q::Jour(1), Q::Jour(4, 7)));
        if (FonctionsCompter() == 0) CreerFonctionsParDefaut();
        // Either branch leaves the CPE function current, whether newly created or found by name,
        // and the next line reads its number from that cursor.
        ASSERT_TRUE(CreerFonction("CPE", true) || FonctionsTrouverParNom("CPE"));
        const uint32_t cpe = StockageNumeroRecordCourant(UniteFonctions().Table());
        // NOEL gives sanctions, ADAM does not: NOEL comes first among the deciders despite his name
        noel = Agent_("NOEL", cpe, true);
        adam = Agent_("ADAM", cpe, false);
        bagarre = Objet_("BAGARRE");
        insolence = Objet_("INSOLENCE");
        DesignerLignesSanctions(&lignes);
    }
    // The rows are freed while the list is still designated, since the freeing call takes no
    // argument and would have nothing to act on after the null. The base fixture is taken down
    // last.
    void TearDown() override {
        LibererLignesSanctions();
        DesignerLignesSanctions(nullptr);
        EssaiEmploiDuTemps::TearDown();
    }

    // The two modifications take no agent number: they act on the agent the creation has just made
    // current, so nothing may move that cursor before the number is returned. The checks are
    // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    static uint32_t Agent_(const char* nom, uint32_t fonction, bool decideur) {
        EXPECT_TRUE(CreerAgent(nom, "Marc"));
        EXPECT_TRUE(ModifierFonctionAgent(fonction));
        EXPECT_TRUE(ModifierAutorisationSanctionAgent(decideur));
        return StockageNumeroRecordCourant(UniteAgents().Table());
    }
    static uint32_t Objet_(const char* libelle) {
        ObjetDossier o;
        // The record is emptied before any field is set, so the fields not named here start from a
        // known state.
        ObjetDossierVider(o);
        o.Libelle.Affecter(libelle);
        o.OuvreDossier = 1;
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    // Gives the first nature of the wanted kind, in the order the numbers are listed. Tests use it
    // instead of fixed record numbers.
    static uint32_t Nature_(uint8_t genre) {
        for (uint32_t n : NaturesSanctionNumeros())
            if (NatureSanctionDonnerGenre(n) == genre) return n;
        // ADD_FAILURE does not stop the test, so the caller goes on with 0 as nature after the
        // failure is recorded.
        ADD_FAILURE() << "no nature of kind " << int(genre);
        return 0;
    }
    // A sanction decided on Friday 2 October; its record.
    static Sanction Modele(uint32_t eleve, uint8_t genre) {
        // Only fills memory; nothing is stored before Creer or CreerDansDossier. Start, end,
        // decider, reason and templates are left as emptied, and a test sets those it needs.
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = Nature_(genre);
        s.Date = Q::Jour(2, 10);
        s.Duree = 1;
        return s;
    }
    // Stores the sanction without a holding file, so its row shows 0 as file. CreerDansDossier is
    // the counterpart that puts it in one.
    static uint32_t Creer(const Sanction& s) {
        EXPECT_TRUE(SanctionCreer(s));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    // The sanction's own reason is also passed as the reason of the file that holds it. Two calls
    // with equal sanctions give two sanctions in separate files, which the publication check
    // relies on.
    static uint32_t CreerDansDossier(const Sanction& s) {
        EXPECT_TRUE(SanctionCreerDansDossier(s, s.ObjetDossier));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    // The SanctionModifier... functions take no sanction number and work on the current record, so
    // this call has to come before each of them.
    static bool Aller(uint32_t sanction) { return StockageAllerAuRecord(UniteSanctions().Table(), sanction); }
    static uint32_t ModeleLettre() {
        TUniteTable& u = *UniteParTag(".LTY");
        // A record of zero bytes, as long as the table's description says, is enough here: the
        // tests need a template number that exists, not its content.
        std::vector<uint8_t> r(u.Description().TailleMemoire, 0);
        EXPECT_TRUE(u.Creer(r.data(), u.Commande(1, 0)));
        return StockageNumeroRecordCourant(u.Table());
    }
    static uint32_t ModeleSMS(const char* libelle) {
        EXPECT_TRUE(CreerSMSType(libelle, 1, 0, "texte"));
        return StockageNumeroRecordCourant(UniteSMSTypes().Table());
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    // Reads the rows by position, which runs from 1 to the count included, so the result is the
    // pupils' names in the current sort order.
    static std::vector<std::string> Eleves() {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= LignesSanctionsNombre(); ++p) v.push_back(LigneSanctionALaPosition(p)->NomEleve.Texte());
        return v;
    }
    // Same walk as Eleves, but by sanction number, for the checks where the order of the sanctions
    // themselves is expected.
    std::vector<uint32_t> Ordre() const {
        std::vector<uint32_t> v;
        for (uint32_t p = 1; p <= LignesSanctionsNombre(); ++p) v.push_back(LigneSanctionALaPosition(p)->Sanction);
        return v;
    }
};

// ---- The period text ----------------------------------------------------------------------------

struct CasPeriodeSanction {
    const char* nom;
    uint8_t genre;
    // Day numbers with the time of day as fraction; 0 stands for no date.
    double debut, fin;
    float duree;
    // 0 starts in the morning, 1 in the afternoon.
    uint8_t demiJournee;
    // Empty when the kind and dates give no period to show.
    std::string attendu;
};

TEST_F(LignesSanctionsEssai, PeriodeSelonLaNatureEtLesDates) {
    const double lundi = Q::Jour(5, 10), mercredi = Q::Jour(7, 10), jeudi = Q::Jour(8, 10);
    const std::string matin = T("TvlAffSaisieSanctionMatin"), apresMidi = T("TvlAffSaisieSanctionAprem");
    // An unknown key could come back as itself and the comparisons below would still agree, so a
    // real translation is required before the table is built.
    ASSERT_NE(matin, "TvlAffSaisieSanctionMatin");
    // Temporary exclusions alone use the "le" form and the half-day words. On a single day the
    // half-day shows only for a duration of 0.5; over several days the afternoon start shows, as
    // in 2.5 days from 5 to 8 October. A definitive exclusion needs just its start. The other
    // kinds need both dates and keep "du ... au ..." even for one day, ignoring duration and
    // half-day.
    const std::vector<CasPeriodeSanction> cas = {
        {"half a day, the morning", kSanctionExclusionTemporaire, lundi, lundi, 0.5f, 0, "le 05/10 " + matin},
        {"half a day, the afternoon", kSanctionExclusionTemporaire, lundi, lundi, 0.5f, 1, "le 05/10 " + apresMidi},
        {"one day starting in the afternoon: no half-day", kSanctionExclusionTemporaire, lundi, lundi, 1, 1, "le 05/10"},
        {"an end with its time of day is the same day", kSanctionExclusionTemporaire, lundi, lundi + 0.75, 0.5f, 0,
         "le 05/10 " + matin},
        {"several days from the morning", kSanctionExclusionTemporaire, lundi, mercredi, 3, 0, "du 05/10 au 07/10"},
        {"2.5 days from the afternoon", kSanctionExclusionTemporaire, lundi, jeudi, 2.5f, 1,
         "du 05/10 " + apresMidi + " au 08/10"},
        {"temporary without end", kSanctionExclusionTemporaire, lundi, 0, 1, 0, ""},
        {"temporary without dates", kSanctionExclusionTemporaire, 0, 0, 0.5f, 0, ""},
        {"definitive from its start", kSanctionExclusionDefinitive, lundi, 0, 0, 0, "A partir du 05/10"},
        {"definitive: the end is not shown", kSanctionExclusionDefinitive, lundi, jeudi, 0, 1, "A partir du 05/10"},
        {"definitive without start", kSanctionExclusionDefinitive, 0, 0, 0, 0, ""},
        {"warning without dates", kSanctionAvertissement, 0, 0, 0, 0, ""},
        {"warning with a start only", kSanctionAvertissement, lundi, 0, 0, 0, ""},
        {"reprimand over two days: no half-day", kSanctionBlame, lundi, mercredi, 0.5f, 1, "du 05/10 au 07/10"},
        {"the school's own kind, one day", kSanctionPropre, lundi, lundi, 0.5f, 1, "du 05/10 au 05/10"},
    };
    for (const CasPeriodeSanction& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts from an empty table, so the only sanction ALICE has is the one under
        // test.
        SanctionsSupprimerToutes();
        Sanction s = Modele(e.alice, c.genre);
        s.Debut = c.debut;
        s.Fin = c.fin;
        s.Duree = c.duree;
        s.DemiJourneeDebut = c.demiJournee;
        const uint32_t n = Creer(s);
        // Each pair is a pupil and the class the row is to be listed under; the pupil's sanctions
        // are then looked up from the pair.
        ConstruireLignesSanctionsEleves({{e.alice, e.sixieme}});
        const auto l = LigneSanctionDe(n);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->GenreNature, c.genre);
        EXPECT_EQ(l->LibellePeriode.Texte(), c.attendu);
        // The text is also asked for directly from the raw values, without any row, so the row's
        // label and the function are held to the same result.
        EXPECT_EQ(TextePeriodeLigneSanction(c.genre, c.debut, c.fin, c.duree, c.demiJournee), c.attendu);
    }
    // the letters' text of the same exclusion is left as it was
    SanctionsSupprimerToutes();
    Sanction s = Modele(e.alice, kSanctionExclusionTemporaire);
    s.Debut = lundi;
    s.Fin = mercredi;
    const uint32_t n = Creer(s);
    std::string lettre;
    SanctionTextePeriode(n, lettre);
    // The letter uses its own date format and ends with "inclus", unlike the row's label for the
    // same dates, "du 05/10 au 07/10". Sharing one function between the two would change the
    // letters.
    EXPECT_EQ(lettre, "du " + DateEnTexteCourt(TDateTime(lundi)) + " au " + DateEnTexteCourt(TDateTime(mercredi)) + " inclus");
}

// ---- The fields a group shares ------------------------------------------------------------------

struct CasCommunsSanctions {
    const char* nom;
    // Applied to a copy of the reference, so each case differs from it by what the function
    // changes and nothing else.
    std::function<void(Sanction&)> changer; // the second sanction
    // One bit for each compared field, set when the whole group agrees on it.
    uint32_t attendus;
};

// Each case stores the reference and an altered copy, then expects the full mask less the bit of
// the altered field. The second half covers groups of other sizes and the one bit that comes from
// the holding file.
TEST_F(LignesSanctionsEssai, ChampsCommunsDesSanctionsChoisies) {
    const uint32_t lettre = ModeleLettre(), sms = ModeleSMS("Sanction");
    Sanction reference = Modele(e.alice, kSanctionExclusionTemporaire);
    reference.ObjetDossier = bagarre;
    reference.Demandeur = noel;
    reference.Debut = Q::Jour(5, 10);
    reference.Fin = Q::Jour(6, 10);
    reference.Duree = 2;
    reference.Commentaire.Affecter("Bagarre dans la cour");
    // Twelve bits, 0x001 to 0x800. Eleven are cleared one by one in the table below; the twelfth,
    // 0x010, is the publication of the holding file and is tested at the end.
    constexpr uint32_t kTous = 0xFFF;
    // The duration and its unit share bit 0x020: 2 in one unit is not 2 in the other, so a change
    // of either clears it. The comment is compared exactly, a final full stop being enough to
    // differ. A missing decider counts as a value of its own, different from NOEL.
    const std::vector<CasCommunsSanctions> cas = {
        {"identical", [](Sanction&) {}, kTous},
        {"date of decision", [](Sanction& s) { s.Date += 1; }, kTous & ~0x001u},
        {"nature", [](Sanction& s) { s.Nature = Nature_(kSanctionBlame); }, kTous & ~0x002u},
        {"reason", [&](Sanction& s) { s.ObjetDossier = insolence; }, kTous & ~0x004u},
        {"decider", [&](Sanction& s) { s.Demandeur = adam; }, kTous & ~0x008u},
        {"no decider", [](Sanction& s) { s.Demandeur = 0; }, kTous & ~0x008u},
        {"duration", [](Sanction& s) { s.Duree = 2.5f; }, kTous & ~0x020u},
        {"duration's unit alone", [](Sanction& s) { s.GenreDuree = 1; }, kTous & ~0x020u},
        {"starting half-day", [](Sanction& s) { s.DemiJourneeDebut = 1; }, kTous & ~0x040u},
        {"start", [](Sanction& s) { s.Debut = Q::Jour(2, 10); }, kTous & ~0x080u},
        {"end", [](Sanction& s) { s.Fin = Q::Jour(7, 10); }, kTous & ~0x100u},
        {"letter template", [&](Sanction& s) { s.LettreType = lettre; }, kTous & ~0x200u},
        {"letter sent", [](Sanction& s) { s.CourrierEnvoye = 1; }, kTous & ~0x400u},
        {"comment", [](Sanction& s) { s.Commentaire.Affecter("Bagarre dans la cour."); }, kTous & ~0x800u},
        {"the SMS template and its sending are not compared", [&](Sanction& s) {
             s.SMSType = sms;
             s.SMSEnvoye = 1;
         }, kTous},
        {"another pupil", [&](Sanction& s) { s.Eleve = e.bruno; }, kTous},
    };
    // the templates as the sanction holds them, whatever its nature proposes
    auto ecrire = [](const Sanction& s) {
        // The creation comes first and the templates are written over it afterwards, through the
        // cursor that Aller sets. A template of 0 is not written at all.
        const uint32_t n = CreerDansDossier(s);
        EXPECT_TRUE(Aller(n));
        EXPECT_TRUE(s.LettreType == 0 || SanctionModifierLettreType(s.LettreType));
        EXPECT_TRUE(s.SMSType == 0 || SanctionModifierSMSType(s.SMSType));
        return n;
    };
    for (const CasCommunsSanctions& c : cas) {
        SCOPED_TRACE(c.nom);
        SanctionsSupprimerToutes();
        const uint32_t premiere = ecrire(reference);
        // The copy is taken from memory, not read back from the first sanction, so what storing
        // did to that one cannot leak into the second.
        Sanction autre = reference;
        c.changer(autre);
        const uint32_t seconde = ecrire(autre);
        EnsembleSanctionsEssai selection{premiere, seconde};
        EXPECT_EQ(CalculerChampsCommunsSanctions(selection.s), c.attendus);
    }

    SanctionsSupprimerToutes();
    const uint32_t a = ecrire(reference), b = ecrire(reference);
    Sanction autre = reference;
    autre.Commentaire.Affecter("Autre");
    const uint32_t c = ecrire(autre);
    const struct {
        const char* nom;
        std::vector<uint32_t> sanctions;
        // The mask is an AND over the group: a and b agree, and the third's comment takes away
        // 0x800, giving 0x7FF. With one sanction or none there is nothing to disagree, so the mask
        // stays full. A number without a record is skipped rather than counted as a difference.
        uint32_t attendus;
    } groupes[] = {
        {"three, the third's comment differs", {a, b, c}, 0x7FF},
        {"one alone", {c}, kTous},
        {"none", {}, kTous},
        {"a number that is no sanction is left out", {a, b, c + 1000}, kTous},
    };
    for (const auto& g : groupes) {
        SCOPED_TRACE(g.nom);
        EnsembleSanctionsEssai selection;
        for (uint32_t n : g.sanctions) LongSetAjouter(n, selection.s);
        // The calculation has to read each sanction of the group, so the cursor is noted before
        // and compared after: callers rely on it not moving.
        const uint32_t avant = StockageNumeroRecordCourant(UniteSanctions().Table());
        EXPECT_EQ(CalculerChampsCommunsSanctions(selection.s), g.attendus);
        EXPECT_EQ(StockageNumeroRecordCourant(UniteSanctions().Table()), avant);
    }

    // the holding files' publication: published on one file only, then on both
    const auto dossierDe = [](uint32_t sanction) {
        // The search makes the element that holds the sanction current, and the file number is
        // read from that element. The sanction itself is not asked for it.
        EXPECT_TRUE(ElementsDossierTrouverDe(sanction, kElementSanction));
        return ElementDossierCourant().Dossier;
    };
    EnsembleSanctionsEssai deux{a, b};
    // Publishing b's file alone makes the two files differ, 0 against 1, and clears 0x010.
    // Publishing a's file as well makes them agree again on 1 and the bit comes back, so the bit
    // says the values are equal, not that they are published.
    ASSERT_TRUE(DossierModifierWebDe(dossierDe(b), 1, false));
    EXPECT_EQ(CalculerChampsCommunsSanctions(deux.s), kTous & ~0x010u);
    ASSERT_TRUE(DossierModifierWebDe(dossierDe(a), 1, false));
    EXPECT_EQ(CalculerChampsCommunsSanctions(deux.s), kTous);
}

// ---- The rows -----------------------------------------------------------------------------------

class LignesSanctionsRangees : public LignesSanctionsEssai {
protected:
    uint32_t exclusion = 0, avertissement = 0, blame = 0, definitive = 0, lettre1 = 0, lettre2 = 0, smsA = 0, smsB = 0;

    // Four sanctions, one for each pupil, set so that the sort columns have both ties and
    // differences to show. The decision dates run BRUNO 1 October, DURAND 2, CLARA 8, ALICE 9. The
    // ranks of templates, reasons and deciders follow other orders.
    void SetUp() override {
        LignesSanctionsEssai::SetUp();
        lettre1 = ModeleLettre();
        lettre2 = ModeleLettre();
        smsA = ModeleSMS("A convocation");
        smsB = ModeleSMS("B information");
        // DURAND: excluded 2.5 days from Monday 5 October's afternoon for a fight, decided by NOEL
        Sanction s = Modele(durand, kSanctionExclusionTemporaire);
        // The decision carries a time of day, which the row must keep and which the date filter
        // meets at its lower bound.
        s.Date = Q::Jour(2, 10) + 0.4;
        s.ObjetDossier = bagarre;
        s.Demandeur = noel;
        s.Debut = Q::Jour(5, 10);
        s.Fin = Q::Jour(8, 10);
        s.Duree = 2.5f;
        s.DemiJourneeDebut = 1;
        s.Commentaire.Affecter("Dans la cour\r\nà la récréation");
        exclusion = Modifier(CreerDansDossier(s), lettre2, smsA);
        // ALICE: a warning for insolence decided by ADAM, without dates
        s = Modele(e.alice, kSanctionAvertissement);
        s.Date = Q::Jour(9, 10);
        s.ObjetDossier = insolence;
        s.Demandeur = adam;
        // Replaces the duration of 1 that Modele sets. CLARA gets 0 too, so both tie when sorted
        // by duration.
        s.Duree = 0;
        avertissement = Modifier(CreerDansDossier(s), lettre1, smsB);
        // BRUNO: a reprimand with nobody deciding and no file
        s = Modele(e.bruno, kSanctionBlame);
        s.Date = Q::Jour(1, 10);
        s.Duree = 2;
        // Makes the duration 2 weeks, the row's DureeEnJours then being 2 x 7 = 14.
        s.GenreDuree = 1;
        blame = Creer(s);
        // CLARA: excluded for good from 12 October, in 5B by then
        s = Modele(e.clara, kSanctionExclusionDefinitive);
        s.Date = Q::Jour(8, 10);
        s.ObjetDossier = bagarre;
        s.Demandeur = noel;
        s.Debut = Q::Jour(12, 10);
        s.Duree = 0;
        definitive = Modifier(CreerDansDossier(s), lettre1, smsA);
    }
    // The && order matters: the sanction is made current first, then its templates are changed.
    // The number is returned so the call can wrap the creation, whose own template values it
    // replaces.
    static uint32_t Modifier(uint32_t sanction, uint32_t lettre, uint32_t sms) {
        EXPECT_TRUE(Aller(sanction) && SanctionModifierLettreType(lettre) && SanctionModifierSMSType(sms));
        return sanction;
    }
    void Construire() {
        // added against the order of their dates within each class
        ConstruireLignesSanctionsEleves({{e.alice, e.sixieme}, {durand, e.sixieme}, {e.clara, e.cinquieme}, {e.bruno, e.cinquieme}});
    }
};

TEST_F(LignesSanctionsRangees, LibellesEtRangsDesLignes) {
    Construire();
    ASSERT_EQ(LignesSanctionsNombre(), 4u);
    const auto d = LigneSanctionDe(exclusion);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Eleve, durand);
    EXPECT_EQ(d->Classe, e.sixieme);
    EXPECT_EQ(d->NomClasse.Texte(), "6A");
    // The name is followed by the first name's initial in capitals: DURAND and "lea" give "DURAND
    // L.".
    EXPECT_EQ(d->NomEleve.Texte(), "DURAND L.");
    EXPECT_EQ(d->GenreNature, kSanctionExclusionTemporaire);
    EXPECT_EQ(d->LibelleNature.Texte(), LireEnregistrement<NatureSanction>(Nature_(kSanctionExclusionTemporaire))->Libelle.Texte());
    // Kept to the time of day, not cut to the date.
    EXPECT_EQ(d->DateDecision, Q::Jour(2, 10) + 0.4);
    EXPECT_EQ(d->LibelleMotif.Texte(), "BAGARRE");
    EXPECT_EQ(d->NomDecideur.Texte(), "NOEL Marc");
    EXPECT_NE(d->Dossier, 0u);
    EXPECT_EQ(d->PublieEspaceParents, 0u);
    EXPECT_EQ(d->LibellePeriode.Texte(), "du 05/10 " + T("TvlAffSaisieSanctionAprem") + " au 08/10");
    EXPECT_EQ(d->DateDebut, Q::Jour(5, 10));
    EXPECT_EQ(d->DateFin, Q::Jour(8, 10));
    EXPECT_FLOAT_EQ(d->Duree, 2.5f);
    EXPECT_FLOAT_EQ(d->DureeEnJours, 2.5f);
    // The expected number goes through the formatting function rather than being written out here,
    // so the check does not depend on how a decimal is printed.
    EXPECT_EQ(d->LibelleDuree.Texte(), TexteReelGeneral(2.5) + " " + T("TvlDureeSanctionJours"));
    EXPECT_EQ(d->DemiJourneeDebut, 1u);
    EXPECT_EQ(d->Commentaire.Texte(), "Dans la cour\r\nà la récréation");
    EXPECT_EQ(d->LibelleSMSType.Texte(), "A convocation");
    EXPECT_TRUE(d->LibelleLettreType.Texte().empty()); // the templates' table has no labels to read yet

    // deciders: those who give sanctions first, so NOEL before ADAM
    const auto a = LigneSanctionDe(avertissement);
    ASSERT_TRUE(a);
    EXPECT_GT(a->RangDecideur, d->RangDecideur);
    EXPECT_GT(d->RangDecideur, 0u);
    EXPECT_LT(d->RangMotif, a->RangMotif); // BAGARRE before INSOLENCE
    EXPECT_TRUE(a->LibellePeriode.Texte().empty());
    EXPECT_EQ(a->NomEleve.Texte(), "ALICE");

    const auto b = LigneSanctionDe(blame);
    ASSERT_TRUE(b);
    // Rank 0 means nobody, with an empty name; real deciders start at 1, so such a row sorts
    // before them. The reason below follows the same rule.
    EXPECT_EQ(b->RangDecideur, 0u);
    EXPECT_TRUE(b->NomDecideur.Texte().empty());
    EXPECT_EQ(b->Dossier, 0u);
    EXPECT_EQ(b->RangMotif, 0u);
    EXPECT_TRUE(b->LibelleMotif.Texte().empty());
    // A duration in weeks is turned into days for comparison, 2 weeks giving 14, while the label
    // keeps the weeks.
    EXPECT_FLOAT_EQ(b->DureeEnJours, 14.0f);
    EXPECT_EQ(b->GenreDuree, 1u);
    EXPECT_EQ(b->LibelleDuree.Texte(), "2 " + T("TvlDureeSanctionSemaines"));

    EXPECT_EQ(LigneSanctionDe(definitive)->LibellePeriode.Texte(), "A partir du 12/10");
    EXPECT_EQ(LigneSanctionDe(definitive)->NomClasse.Texte(), "5B");
}

// A row is a copy made when the list is built. The test changes the records beneath it and checks
// that the row follows only when refreshed, that a refresh works from a number and not the cursor,
// and that it never adds a row.
TEST_F(LignesSanctionsRangees, LigneRafraichieEtReferencesDisparues) {
    Construire();
    ASSERT_TRUE(Aller(exclusion));
    ASSERT_TRUE(SanctionModifierDebut(Q::Jour(6, 10)));
    ASSERT_TRUE(Aller(exclusion));
    ASSERT_TRUE(SanctionModifierDuree(0, 0.5)); // back to the morning
    ASSERT_TRUE(Aller(exclusion));
    // Has to come after the change of duration, which sets the half-day back to the morning; in
    // the other order the afternoon would be lost.
    ASSERT_TRUE(SanctionModifierDemiJourneeDebut(1));
    ASSERT_TRUE(Aller(exclusion));
    ASSERT_TRUE(SanctionModifierFin(Q::Jour(6, 10)));
    // The record now starts on 6 October, but the row still says 5 October since it has not been
    // refreshed.
    EXPECT_EQ(LigneSanctionDe(exclusion)->DateDebut, Q::Jour(5, 10));
    // the cursor where it was
    ASSERT_TRUE(Aller(blame));
    EXPECT_TRUE(ActualiserLigneSanction(exclusion));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteSanctions().Table()), blame);
    const auto l = LigneSanctionDe(exclusion);
    // Start and end are now both 6 October, the duration 0.5 and the half-day 1, so the "du ... au
    // ..." text becomes the single-day one with its afternoon.
    EXPECT_EQ(l->LibellePeriode.Texte(), "le 06/10 " + T("TvlAffSaisieSanctionAprem"));
    // A duration of 0.5 is written as the fraction 1/2 with its own unit text, not as 0.5 with the
    // plural used for 2.5.
    EXPECT_EQ(l->LibelleDuree.Texte(), "1/2 " + T("TvlDureeSanctionJournee"));
    EXPECT_FLOAT_EQ(l->DureeEnJours, 0.5f);

    // the holding file published
    ASSERT_TRUE(DossierModifierWebDe(l->Dossier, 1, false));
    EXPECT_TRUE(ActualiserLigneSanction(exclusion));
    EXPECT_EQ(LigneSanctionDe(exclusion)->PublieEspaceParents, 1u);

    // a template gone: its rank and label empty
    EXPECT_EQ(LigneSanctionDe(avertissement)->LibelleSMSType.Texte(), "B information");
    // The deletion takes no number and removes the current template, so the cursor has to be on
    // smsB first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), smsB));
    SupprimerSMSType();
    ASSERT_FALSE(LireEnregistrement<SMSType>(smsB));
    EXPECT_TRUE(ActualiserLigneSanction(avertissement));
    EXPECT_EQ(LigneSanctionDe(avertissement)->RangSMSType, 0u);
    EXPECT_TRUE(LigneSanctionDe(avertissement)->LibelleSMSType.Texte().empty());

    // a sanction without a row is not added by a refresh; a second insertion is refused
    Sanction s = Modele(e.alice, kSanctionAvertissement);
    const uint32_t sansLigne = Creer(s);
    EXPECT_FALSE(ActualiserLigneSanction(sansLigne));
    EXPECT_FALSE(LigneSanctionDe(sansLigne));
    // The insertion takes the current sanction. This one is already listed under 6A, so asking for
    // it under 5B neither adds a fifth row nor moves the existing one.
    ASSERT_TRUE(Aller(exclusion));
    AjouterLigneSanction(nullptr, e.cinquieme);
    EXPECT_EQ(LignesSanctionsNombre(), 4u);
    EXPECT_EQ(LigneSanctionDe(exclusion)->Classe, e.sixieme);
}

TEST_F(LignesSanctionsRangees, ClesDeTri) {
    Construire();
    TrierLignesSanctions("ColNomEleve", "");
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"ALICE", "BRUNO", "CLARA", "DURAND L."}));
    // the templates: by letter template ALICE and CLARA (template 1) before DURAND (2); by SMS
    // template DURAND and CLARA (A) before ALICE (B); no template first
    TrierLignesSanctions("ColLettreType", "ColNomEleve");
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"BRUNO", "ALICE", "CLARA", "DURAND L."}));
    TrierLignesSanctions("ColSMSType", "ColNomEleve");
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"BRUNO", "CLARA", "DURAND L.", "ALICE"}));
    // a comment column leaves both keys as they were
    const std::vector<uint32_t> avant = Ordre();
    // The keys are compared as well as the order, since an unchanged order alone would not show
    // that the keys were rewritten with equal values.
    const uint32_t cle1 = LigneSanctionDe(exclusion)->CleTri1, cle2 = LigneSanctionDe(exclusion)->CleTri2;
    TrierLignesSanctions("ColCommentaire", "ColCommentaire");
    EXPECT_EQ(Ordre(), avant);
    EXPECT_EQ(LigneSanctionDe(exclusion)->CleTri1, cle1);
    EXPECT_EQ(LigneSanctionDe(exclusion)->CleTri2, cle2);

    // Ties fall to the pupil's name. By period, ALICE and BRUNO have no start and come first, then
    // 5 and 12 October. By duration in days: 0, 0, 2.5, 14, so the two weeks come last although
    // the stored value is 2. By decider: nobody, then NOEL for CLARA and DURAND, then ADAM for
    // ALICE. By reason: none, BAGARRE twice, INSOLENCE.
    const struct {
        const char* colonne;
        std::vector<uint32_t> ordre;
    } cas[] = {
        {"ColDateDemandeSanction", {blame, exclusion, definitive, avertissement}},
        {"ColPeriodeSanction", {avertissement, blame, exclusion, definitive}},
        {"ColDureeSanction", {avertissement, definitive, exclusion, blame}},
        {"ColDecideurSanction", {blame, definitive, exclusion, avertissement}},
        {"ColMotifSanction", {blame, definitive, exclusion, avertissement}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.colonne);
        TrierLignesSanctions(c.colonne, "ColNomEleve");
        EXPECT_EQ(Ordre(), c.ordre);
    }
    TrierLignesSanctions("ColNatureSanction", "ColNomEleve");
    // by nature: the natures' label order, the pupils within it
    const uint32_t rangBlame = LigneSanctionDe(blame)->RangNature;
    EXPECT_EQ(LigneSanctionDe(blame)->CleTri1, rangBlame);
    EXPECT_GT(rangBlame, 0u);
    // The key is the nature's position in the name index of its table, so the natures sort by
    // label and not by record number or kind.
    EXPECT_EQ(LigneSanctionDe(exclusion)->CleTri1, uint32_t(StockagePositionDuRecord(
                                                       UniteNaturesSanction().Table(), Nature_(kSanctionExclusionTemporaire),
                                                       UniteNaturesSanction().Description().IndexNom)));
    EXPECT_EQ(LigneSanctionDe(exclusion)->CleTri1, uint32_t(LigneSanctionDe(exclusion)->RangNature));

    // the rows of one class take one key, so the second column orders them
    TrierLignesSanctions("ColNomClasse", "ColDateDemandeSanction");
    // 5B comes before 6A, and inside each class the dates decide: BRUNO 1 October and CLARA 8,
    // then DURAND 2 and ALICE 9. By date alone DURAND would come before CLARA.
    EXPECT_EQ(Ordre(), (std::vector<uint32_t>{blame, definitive, exclusion, avertissement}));
    EXPECT_EQ(PositionLigneSanction(avertissement), 4u);
    // Positions start at 1, so 0 is free to mean that the sanction has no row.
    EXPECT_EQ(PositionLigneSanction(blame + 1000), 0u);
}

TEST_F(LignesSanctionsRangees, ClassesEtCriteres) {
    CriteresSanction c;
    // every decider allowed to give sanctions, and ADAM who is not but decided ALICE's warning
    auto initialiser = [&] {
        CriteresSanctionsInitialiser(c);
        LongSetAjouter(adam, c.Agents);
    };
    initialiser();
    c.De = Q::Jour(1);
    c.A = Q::Jour(4, 7);
    // CLARA is in 6A until 6 October and in 5B after: walked under both, listed once, under 6A
    // whose record comes first; the pupils' and sanctions' cursors where they were
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.bruno));
    ASSERT_TRUE(Aller(avertissement));
    ConstruireLignesSanctionsClasses(c);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), e.bruno);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteSanctions().Table()), avertissement);
    TrierLignesSanctions("ColNomEleve", "");
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"ALICE", "BRUNO", "CLARA", "DURAND L."}));
    EXPECT_EQ(LigneSanctionDe(definitive)->Classe, e.sixieme);

    // The period filters twice, on the date of decision and on the pupil's time in the class. From
    // 8 October in 6A, DURAND drops out by his decision of 2 October, while CLARA's decision of 8
    // October fits but she left the class on the 6th. In the first case DURAND and CLARA fall
    // exactly on the two bounds and are both kept.
    const struct {
        const char* nom;
        double de, a;
        std::vector<uint32_t> classes, agents, natures; // empty: as the criteria start
        std::vector<std::string> eleves;
    } cas[] = {
        {"decided from 2 to 8 October, both days kept", Q::Jour(2, 10) + 0.4, Q::Jour(8, 10), {}, {}, {}, {"CLARA", "DURAND L."}},
        {"5B only: CLARA listed under it", Q::Jour(1), Q::Jour(4, 7), {e.cinquieme}, {}, {}, {"BRUNO", "CLARA"}},
        {"6A from 8 October: CLARA is no longer in it", Q::Jour(8, 10), Q::Jour(4, 7), {e.sixieme}, {}, {}, {"ALICE"}},
        {"decided by NOEL", Q::Jour(1), Q::Jour(4, 7), {}, {noel}, {}, {"CLARA", "DURAND L."}},
        {"decided by nobody", Q::Jour(1), Q::Jour(4, 7), {}, {0}, {}, {"BRUNO"}},
        {"warnings only", Q::Jour(1), Q::Jour(4, 7), {}, {}, {Nature_(kSanctionAvertissement)}, {"ALICE"}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        initialiser();
        c.De = k.de;
        c.A = k.a;
        auto remplacer = [](LongSet& s, const std::vector<uint32_t>& v) {
            // An empty list leaves the starting criteria alone. The case "decided by nobody" is
            // not empty: it holds the single number 0, which selects sanctions without a decider.
            if (v.empty()) return;
            LongSetVider(s);
            for (uint32_t n : v) LongSetAjouter(n, s);
        };
        remplacer(c.Classes, k.classes);
        remplacer(c.Agents, k.agents);
        remplacer(c.Natures, k.natures);
        ConstruireLignesSanctionsClasses(c);
        TrierLignesSanctions("ColNomEleve", "");
        EXPECT_EQ(Eleves(), k.eleves);
    }
    CriteresSanctionsLiberer(c);

    // nothing designated: the operations do nothing
    DesignerLignesSanctions(nullptr);
    EXPECT_EQ(LignesSanctionsNombre(), 0u);
    EXPECT_FALSE(LigneSanctionALaPosition(1));
    EXPECT_FALSE(ActualiserLigneSanction(definitive));
    TrierLignesSanctions("ColNomEleve", "");
    DesignerLignesSanctions(&lignes);
    // The list comes back with the one row of the last case, ALICE's warning: neither withdrawing
    // nor restoring the designation cleared it.
    EXPECT_EQ(LignesSanctionsNombre(), 1u);
}

// The pupils clicked in the docked pupil panel: each sanction under the class of the pupil's row,
// not the class he is in today, whatever its date.
class LignesSanctionsPanneau : public LignesSanctionsRangees {
protected:
    // The guards are built over these globals before SetUp overwrites them, and TearDown has no
    // line of its own that puts the old values back.
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    TDispositionFenetrePrincipale disposition;
    QWidget hote;

    void SetUp() override {
        LignesSanctionsRangees::SetUp();
        // 15 September: CLARA is still in 6A
        AujourdhuiPeriodes = [] { return Q::Jour(15) + 0.5; };
        OngletCourant = 7;
        DispositionFenetrePrincipale = &disposition;
        disposition.ZoneTravail.Hauteur = 610;
        // The host gets a real size and is shown because the tests click at positions computed
        // from the cells of the list laid out inside it.
        hote.resize(420, 640);
        hote.show();
    }
    void TearDown() override {
        // The panel goes first, while its host widget still exists, then the open forms. The
        // selection of resources is global and is reset so that the next test does not start with
        // 5B chosen.
        RetirerPanelElevesSelection();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        LignesSanctionsRangees::TearDown();
    }
    // Clicks the pupil's row with a real mouse event, so the selection is made by the list itself
    // and not set by the test.
    static void Cliquer(const std::string& nom, Qt::KeyboardModifiers m = {}) {
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            // The display index walks the sort table, whose entry holds the number of the actual
            // row; that row must be made current before LigneEl can read its name. The loop ends
            // when a position no longer exists.
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            // Positions start at 1 and grid rows at 0, with the fixed rows on top: with one fixed
            // row, position 1 is grid row 1.
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            // The middle of the cell, in the coordinates of the list's client widget, which is the
            // one that receives the click.
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            return;
        }
        ADD_FAILURE() << nom << " is not listed";
    }
};

TEST_F(LignesSanctionsPanneau, ElevesChoisisSousLaClasseDeLeurLigne) {
    // Precondition of the whole test: today CLARA belongs to 6A. Were she already in 5B, the row's
    // class and today's class would be the same and the result would prove nothing.
    ASSERT_EQ(LireClasseEleveALaDate(e.clara, Q::Jour(15)), e.sixieme);
    SelectionRessources.Genre = kVueRessourceClasses;
    // The class is chosen before the panel is shown and refreshed, so that the list it fills is
    // 5B's.
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.cinquieme});
    AfficherPanelElevesSelection(&hote);
    DimensionnerPanelElevesSelection();
    ActualiserPanelElevesSelection(true);
    Cliquer("BRUNO");
    // Control adds CLARA to the selection; a plain click would replace BRUNO and leave one pupil.
    Cliquer("CLARA", Qt::ControlModifier);
    ASSERT_EQ(ElevesCourants().size(), 2u);
    ConstruireLignesSanctionsSelectionEleves();
    ASSERT_EQ(LignesSanctionsNombre(), 2u);
    EXPECT_EQ(LigneSanctionDe(definitive)->Classe, e.cinquieme);
    EXPECT_EQ(LigneSanctionDe(definitive)->NomClasse.Texte(), "5B");
    EXPECT_EQ(LigneSanctionDe(blame)->NomClasse.Texte(), "5B");
    // DURAND was not clicked, so his sanction must be absent although it exists in the table.
    EXPECT_FALSE(LigneSanctionDe(exclusion));
}

} // namespace
