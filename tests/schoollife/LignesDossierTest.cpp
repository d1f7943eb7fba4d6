// The pupil-file rows over the fixture's classes, the supervisor logged in: which files yield rows
// (extracted, within the dates, a time of day on the last day), the order of file and item rows and
// the closing mark, the items' texts by kind, the expansion toggle, the pupil's name in the titles of
// several pupils, the counters with their labels and the class averages.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesDossier.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Drives the row builder through module-wide state: each helper writes one record and returns its
// number, Construire fills the row list, and Lignes copies it out for checking. Creation and
// modification functions pass no record number back or in; they work through the table's current
// record, so its number has to be read straight after the creation, before another call on the
// same table moves it.
class LignesDossierEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // the counts of the last pupils counted outlive a test
    essai::GardeCrochet<std::array<int32_t, kNombreCompteursDossier>> compteurs_{CompteursEvenements};
    essai::GardeCrochet<std::array<int32_t, kNombreCompteursDossier>> moyennes_{MoyennesEvenementsClasse};
    // Record numbers set by SetUp. Google Test builds a new fixture object for each test, so they
    // start again from 0 and never carry over from one test to the next.
    uint32_t bagarre = 0, fatigue = 0, noel = 0, cour = 0, victime = 0, temoin = 0, appel = 0;

    // The base SetUp runs first because the tables and the pupils come from it. A failed ASSERT
    // here leaves SetUp at once and Google Test then skips the test body, so no test runs with a
    // number still at 0 for that reason; TearDown is still called.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // The default natures are added only when missing, so existing ones are not doubled. The
        // tests need both: they look up the detention nature by kind and call front() on the list
        // of sanction natures, which is undefined on an empty vector.
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        if (NaturesSanctionNumeros().empty()) NaturesSanctionCreerParDefaut();
        // The category given to each object, 0 for BAGARRE and 1 for FATIGUE, is the one the tests
        // give again to the files that use it; the file's category colour is checked against it.
        bagarre = Objet_(0, "BAGARRE");
        fatigue = Objet_(1, "FATIGUE");
        ASSERT_TRUE(CreerAgent("NOEL", "Marc"));
        noel = StockageNumeroRecordCourant(UniteAgents().Table());
        LieuDossier l{};
        l.Nom.Affecter("COUR");
        ASSERT_TRUE(LieuDossierCreer(l));
        cour = StockageNumeroRecordCourant(UniteLieuxDossier().Table());
        victime = Acteur_("Un camarade");
        temoin = Acteur_("Un surveillant");
        ASSERT_TRUE(ActionDeSuiviCreer("Appel des parents", "APP", 90));
        appel = StockageNumeroRecordCourant(UniteActionsDeSuivi().Table());
    }
    // The row list and the extraction criteria belong to the module and not to this object, so
    // they are given up here or the next test would begin with them. The base TearDown comes last,
    // the reverse of SetUp.
    void TearDown() override {
        LibererLignesDossier();
        ReinitialiserCriteresExtractionDossiers();
        EssaiEmploiDuTemps::TearDown();
    }

    // The record helpers use EXPECT and not ASSERT because ASSERT returns without a value, which a
    // function returning a number cannot do. After a failed creation the helper therefore goes on
    // and returns whatever record is current; the test is already marked as failed.
    static uint32_t Objet_(uint8_t categorie, const char* libelle) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Categorie = categorie;
        o.Libelle.Affecter(libelle);
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    static uint32_t Acteur_(const char* nom) {
        ActeurDossier a{};
        a.Nom.Affecter(nom);
        EXPECT_TRUE(CreerActeurDossier(a));
        return StockageNumeroRecordCourant(UniteActeursDossier().Table());
    }
    // The date is a day number whose fraction is the time of day. Files are unfolded by default so
    // that their items show as rows. A file made here already counts as extracted: most tests
    // never call Extraire and still expect its row.
    uint32_t Dossier_(uint32_t eleve, uint32_t objet, uint8_t categorie, double date, bool deplie = true) const {
        Dossier d;
        DossierVider(d);
        d.Eleve = eleve;
        d.Objet = objet;
        d.Categorie = categorie;
        d.Date = date;
        d.Deplie = deplie ? 1 : 0;
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    // The kind and the number together designate the attached record, since each kind has its own
    // table. The number need not lead to an existing record: one test attaches 9999 and expects
    // the creation to succeed. With web left at 0 the item's row is expected unpublished.
    static uint32_t Element_(uint32_t dossier, uint8_t genre, uint32_t numero, uint8_t web = 0) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = dossier;
        e.Genre = genre;
        e.Enregistrement = numero;
        e.Web = web;
        EXPECT_TRUE(ElementDossierCreer(e));
        return StockageNumeroRecordCourant(UniteElementsDossier().Table());
    }
    // DossierModifierExtrait takes no record number and acts on the current file, hence the move
    // first. A failed ASSERT leaves only this helper; the calling test carries on.
    static void Extraire(uint32_t dossier, uint8_t extrait) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossier));
        ASSERT_TRUE(DossierModifierExtrait(extrait));
    }
    // Positions run from 1 to the count inclusive, so position p ends up at index p - 1 of the
    // vector. The rows are copied, which lets a test keep them across a later rebuild. Each
    // position in that range must yield a row, as the result is dereferenced unchecked.
    static std::vector<LigneDossier> Lignes() {
        std::vector<LigneDossier> v;
        for (uint32_t p = 1; p <= LignesDossierNombre(); ++p) v.push_back(*LigneDossierALaPosition(p));
        return v;
    }
    // The bounds go on as addresses of this function's own parameters, valid for the length of the
    // call only. Both are always given; a test that needs an absent bound calls
    // ConstruireLignesDossiersEleves itself with a null pointer.
    static void Construire(const std::vector<uint32_t>& eleves, double debut, double fin, bool deployerTout = false) {
        ConstruireLignesDossiersEleves(eleves, &debut, &fin, deployerTout);
    }
    // From 1 September to 30 June, wide enough for the October dates of the tests that use it, so
    // that no row is lost there because of its date.
    static double Debut() { return Q::Jour(1); }
    static double Fin() { return Q::Jour(30, 6); }
};

// ---- Which files yield a row --------------------------------------------------------------------

TEST_F(LignesDossierEssai, UnDossierPasseSelonSesDatesEtSonExtraction) {
    struct Cas {
        const char* nom;
        double date;
        bool extrait;
        bool avecDebut, avecFin;
        bool attendu;
    };
    const double debut = Q::Jour(5, 10), fin = Q::Jour(9, 10);
    // The range is 5 to 9 October. At 23.98 / 24 of a day past the start of the 9th, the date is
    // greater than the last bound as a number, yet the file must pass: the last day counts whole.
    // Dates come as a pair: both bounds filter, neither lets everything extracted through, and one
    // alone yields no row even for a date it would admit. Extraction is required in each case.
    const std::vector<Cas> cas = {
        {"on the first day", debut, true, true, true, true},
        {"the day before the first", debut - 1, true, true, true, false},
        {"on the last day at 23:59", fin + 23.98 / 24, true, true, true, true},
        {"the day after the last", fin + 1, true, true, true, false},
        {"not extracted, within the dates", debut + 1, false, true, true, false},
        {"not extracted, without dates", debut + 1, false, false, false, false},
        {"without dates at all", Q::Jour(1, 6), true, false, false, true},
        {"with a first day only", debut + 1, true, true, false, false},
        {"with a last day only", debut + 1, true, false, true, false},
    };
    // Each case has the table to itself: its file is deleted at the end, otherwise the count of
    // the next case would include it. The deletion acts on the current record, so the file is made
    // current again after the build, which may have moved elsewhere.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t d = Dossier_(e.alice, bagarre, 0, c.date);
        Extraire(d, c.extrait ? 1 : 0);
        ConstruireLignesDossiersEleves({e.alice}, c.avecDebut ? &debut : nullptr, c.avecFin ? &fin : nullptr, false);
        EXPECT_EQ(LignesDossierNombre(), c.attendu ? 1u : 0u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), d));
        DossierSupprimer();
    }
}

// ---- Rows, order and texts ----------------------------------------------------------------------

TEST_F(LignesDossierEssai, UnDossierDeplieSuiviDeSesElementsDansLOrdre) {
    // ALICE: a behaviour file on Friday 2 October at 10h, with a place, a victim and a witness and
    // the staff member NOEL, holding a detention asked by DUPONT and a communication; then a health
    // file without items on Monday 5 October.
    Dossier d;
    // Filled by hand because Dossier_ does not take a place, actors or staff member. Category and
    // unfolded flag are not set here, so the behaviour colour and the unfolded state expected
    // below rest on what DossierVider and DossierCreer leave in them.
    DossierVider(d);
    d.Eleve = e.alice;
    d.Objet = bagarre;
    // 10.0 / 24 is ten in the morning as a fraction of a day. The title must show the day alone,
    // 02/10/26.
    d.Date = Q::Jour(2, 10) + 10.0 / 24;
    d.Agent = noel;
    d.Lieu = cour;
    d.Victime = victime;
    d.Temoin = temoin;
    d.Commentaire.Affecter("Dans la cour");
    d.Web = 1;
    ASSERT_TRUE(DossierCreer(d));
    const uint32_t bagarreAlice = StockageNumeroRecordCourant(UniteDossiers().Table());
    const uint32_t santeAlice = Dossier_(e.alice, fatigue, 1, Q::Jour(5, 10));

    Punition p;
    PunitionVider(p);
    p.Eleve = e.alice;
    p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    p.DateDemande = Q::Jour(2, 10);
    p.ProfesseurDemandeur = e.dupont;
    // The line break is there on purpose: a row's text holds on one line, and the pair of
    // characters \r\n must become a single space, giving "Lire recopier" and not two spaces.
    p.CommentaireDemande.Affecter("Lire\r\nrecopier");
    ASSERT_TRUE(PunitionCreer(p, false));
    const uint32_t retenue = StockageNumeroRecordCourant(UnitePunitions().Table());
    Communication c;
    CommunicationVider(c);
    c.Eleve = e.alice;
    c.Date = Q::Jour(3, 10);
    c.ActionSuivi = appel;
    c.Agent = noel;
    c.Nom.Affecter("M. MARTIN");
    c.Texte.Affecter("Rendez-vous\r\npris");
    ASSERT_TRUE(CommunicationCreer(c));
    const uint32_t appelParents = StockageNumeroRecordCourant(UniteCommunications().Table());
    // Only the punishment is marked for the web. Since the file is marked too, the communication
    // row, expected unpublished, shows that an item's mark is its own and is not inherited from
    // the file.
    const uint32_t elementPunition = Element_(bagarreAlice, kElementPunition, retenue, 1);
    const uint32_t elementCommunication = Element_(bagarreAlice, kElementCommunication, appelParents);

    Construire({e.alice}, Debut(), Fin());
    const auto l = Lignes();
    ASSERT_EQ(l.size(), 4u);

    // The two contexts differ in content as well as in form: the short one starts with a space and
    // gives place and victim, the detailed one puts the staff member first, adds the witness and
    // joins the parts with " - ".
    const LigneDossier& f = l[0];
    EXPECT_TRUE(f.EstDossier);
    EXPECT_EQ(f.NumeroDossier, bagarreAlice);
    EXPECT_EQ(f.NumeroElement, 0u);
    EXPECT_EQ(f.Titre.Texte(), "BAGARRE - 02/10/26");
    EXPECT_EQ(f.Contexte.Texte(), " Lieu : COUR Victime : Un camarade");
    std::string nomNoel;
    NomAgent(noel, nomNoel);
    EXPECT_EQ(f.ContexteDetaille.Texte(), nomNoel + " - " + TraduireCle("EcnAffInfosEleveDossierLieu") + " : COUR - " +
                                              TraduireCle("EcnAffInfosEleveDossierActeur") + " : Un camarade - " +
                                              TraduireCle("EcnAffInfosEleveDossierTemoin") + " : Un surveillant");
    EXPECT_EQ(f.Commentaire.Texte(), "Dans la cour");
    EXPECT_EQ(f.CouleurCategorie, 0x003333CCu);
    EXPECT_TRUE(f.Publie);
    EXPECT_TRUE(f.AElements);
    EXPECT_TRUE(f.Deploye);

    // An item row repeats its file's number and category colour, so it can be tied to the file
    // without looking at the rows above. NumeroElement, 0 on a file row, tells the two apart along
    // with EstDossier.
    const LigneDossier& ip = l[1];
    EXPECT_FALSE(ip.EstDossier);
    EXPECT_EQ(ip.NumeroDossier, bagarreAlice);
    EXPECT_EQ(ip.NumeroElement, elementPunition);
    EXPECT_EQ(ip.CodeGenre.Texte(), "P");
    EXPECT_EQ(ip.Nature.Texte(), LireEnregistrement<NaturePunition>(p.Nature)->Nom.Texte());
    EXPECT_EQ(ip.Dates.Texte(), "le " + DateEnTexteCourt(TDateTime(Q::Jour(2, 10))));
    EXPECT_EQ(ip.CommentaireElement.Texte(), "Lire recopier");
    EXPECT_EQ(ip.RespAdministratif.Texte(), FormaterNomPrenomProfesseur(e.dupont, true, true));
    EXPECT_EQ(ip.CouleurGenre, 0x003399FFu);
    EXPECT_EQ(ip.CouleurCategorie, f.CouleurCategorie);
    EXPECT_TRUE(ip.Publie);
    EXPECT_FALSE(ip.DernierElement);

    // The nature is the name of the follow-up action and the person met goes to RespEleve. As the
    // second of two items this row carries the closing mark, which the punishment row must not
    // have.
    const LigneDossier& ic = l[2];
    EXPECT_EQ(ic.NumeroElement, elementCommunication);
    EXPECT_EQ(ic.CodeGenre.Texte(), "C");
    EXPECT_EQ(ic.Nature.Texte(), "Appel des parents");
    EXPECT_EQ(ic.DateCommunication, Q::Jour(3, 10));
    EXPECT_EQ(ic.RespEleve.Texte(), "M. MARTIN");
    EXPECT_EQ(ic.CommentaireElement.Texte(), "Rendez-vous pris");
    // Reception is the opposite of the action's Envoi. The flag is read back from the record
    // because SetUp does not choose it, so the check holds for either value.
    EXPECT_EQ(bool(ic.Reception), !LireEnregistrement<ActionDeSuivi>(appel)->Envoi);
    EXPECT_FALSE(ic.Publie);
    EXPECT_TRUE(ic.DernierElement);

    // The health file follows the items of the first file, not the file row itself. Having no
    // item, it must say so through AElements even though it was created unfolded.
    const LigneDossier& s = l[3];
    EXPECT_TRUE(s.EstDossier);
    EXPECT_EQ(s.NumeroDossier, santeAlice);
    EXPECT_FALSE(s.AElements);
    EXPECT_EQ(s.CouleurCategorie, 0x00339933u);
    // a health file names neither place nor victim
    EXPECT_EQ(s.Contexte.Texte(), "");
}

// One record of each kind is created first, then the loop attaches them one at a time to the same
// file, so the expected list is the file row followed by a single item row.
TEST_F(LignesDossierEssai, ElementsDesAbsencesRetardsDispensesEtSanctions) {
    const uint32_t d = Dossier_(e.alice, bagarre, 0, Q::Jour(2, 10));
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(5, 0, 10), Q::Place(6, 3, 10), 0));
    const uint32_t absence = StockageNumeroRecordCourant(UniteAbsences().Table());
    // kPlaceOuverte as the end makes the absence still running: its dates must read "Du 08/10",
    // with no "au" part.
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(8, 0, 10), kPlaceOuverte, 0));
    const uint32_t ouverte = StockageNumeroRecordCourant(UniteAbsences().Table());
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(7, 1, 10), 0, 0, "", 5));
    const uint32_t retard = StockageNumeroRecordCourant(UniteRetards().Table());
    ASSERT_TRUE(DispenseCreer(e.alice, e.maths, "", Q::Jour(1, 10), Q::Jour(15, 10)));
    const uint32_t dispense = StockageNumeroRecordCourant(UniteDispenses().Table());
    Sanction s;
    SanctionVider(s);
    s.Eleve = e.alice;
    s.Nature = NaturesSanctionNumeros().front();
    s.Date = Q::Jour(9, 10);
    s.Demandeur = noel;
    ASSERT_TRUE(SanctionCreer(s));
    const uint32_t sanction = StockageNumeroRecordCourant(UniteSanctions().Table());
    Punition p;
    PunitionVider(p);
    p.Eleve = e.alice;
    p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    p.DateDemande = Q::Jour(8, 10);
    p.AgentDemandeur = noel;
    ASSERT_TRUE(PunitionCreer(p, false));
    const uint32_t punitionAgent = StockageNumeroRecordCourant(UnitePunitions().Table());

    struct Cas {
        const char* nom;
        uint8_t genre;
        uint32_t numero;
        std::string code, nature, dates, resp;
    };
    std::string civiliteNoel;
    FormaterNomAgent(noel, 2, true, false, civiliteNoel);
    // The date text changes with the kind: "Du … au …" without year for an absence, a bare day for
    // a lateness, "du … au …" for an exemption, "le …" for sanctions and punishments. When the
    // record cannot be reached, an absence keeps its nature because that label depends on the kind
    // alone, while punishments and communications lose theirs, which is read from the record.
    const std::vector<Cas> cas = {
        {"absence over two days", kElementAbsence, absence, "A", TraduireCle("EcnAffInfosEleveDossierAbsence"), "Du 05/10 au 06/10", ""},
        {"absence still open", kElementAbsence, ouverte, "A", TraduireCle("EcnAffInfosEleveDossierAbsence"), "Du 08/10", ""},
        {"lateness", kElementRetard, retard, "R", TraduireCle("EcnAffInfosEleveDossierRetard"), "07/10", ""},
        {"exemption", kElementDispense, dispense, "D", TraduireCle("EcnAffInfosEleveDossierDispense"),
         "du " + DateEnTexteCourt(TDateTime(Q::Jour(1, 10))) + " au " + DateEnTexteCourt(TDateTime(Q::Jour(15, 10))), ""},
        {"sanction", kElementSanction, sanction, "S", LireEnregistrement<NatureSanction>(s.Nature)->Libelle.Texte(),
         "le " + DateEnTexteCourt(TDateTime(Q::Jour(9, 10))), civiliteNoel},
        {"punishment asked by a staff member", kElementPunition, punitionAgent, "P",
         LireEnregistrement<NaturePunition>(p.Nature)->Nom.Texte(), "le " + DateEnTexteCourt(TDateTime(Q::Jour(8, 10))), civiliteNoel},
        // a record that cannot be reached: empty texts, the date column kept blank
        {"a punishment no longer there", kElementPunition, 9999, "P", "", std::string(10, ' '), ""},
        {"an absence no longer there", kElementAbsence, 9999, "A", TraduireCle("EcnAffInfosEleveDossierAbsence"), std::string(10, ' '), ""},
        {"a communication no longer there", kElementCommunication, 9999, "C", "", std::string(10, ' '), ""},
    };
    // The element is removed at the end of each pass; left in place, it would give the next case
    // three rows in place of two. The list is rebuilt each time because it is checked only after a
    // fresh build.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t element = Element_(d, c.genre, c.numero);
        Construire({e.alice}, Debut(), Fin());
        const auto l = Lignes();
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[1].NumeroElement, element);
        EXPECT_EQ(l[1].Genre, c.genre);
        EXPECT_EQ(l[1].CodeGenre.Texte(), c.code);
        EXPECT_EQ(l[1].Nature.Texte(), c.nature);
        EXPECT_EQ(l[1].Dates.Texte(), c.dates);
        EXPECT_EQ(l[1].RespAdministratif.Texte(), c.resp);
        EXPECT_EQ(l[1].CouleurGenre, CouleursDossier[c.genre]);
        ASSERT_TRUE(StockageAllerAuRecord(UniteElementsDossier().Table(), element));
        ElementDossierSupprimer();
    }
}

TEST_F(LignesDossierEssai, UnElementAutreNaPasDeLigne) {
    const uint32_t d = Dossier_(e.alice, bagarre, 0, Q::Jour(2, 10));
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(5, 0, 10), Q::Place(5, 1, 10), 0));
    Element_(d, kElementAbsence, StockageNumeroRecordCourant(UniteAbsences().Table()));
    // This kind lies outside those that give a row. It is added after the absence, so a closing
    // mark placed on the last element stored, and not on the last row shown, would be lost.
    Element_(d, kNombreGenresElementDossier, 1);
    Construire({e.alice}, Debut(), Fin());
    const auto l = Lignes();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].Genre, kElementAbsence);
    // the absence stays the last row of its file, its closing line drawn
    EXPECT_TRUE(l[1].DernierElement);
}

TEST_F(LignesDossierEssai, DossiersRepliesDeployerToutEtBascule) {
    const uint32_t premier = Dossier_(e.alice, bagarre, 0, Q::Jour(2, 10), false);
    const uint32_t second = Dossier_(e.alice, bagarre, 0, Q::Jour(9, 10), false);
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(5, 0, 10), Q::Place(5, 1, 10), 0));
    const uint32_t absence = StockageNumeroRecordCourant(UniteAbsences().Table());
    // The same absence is attached twice to the first file and must give two rows: items are
    // listed by element and not merged by record. This makes the counts below 2 files folded, 2 +
    // 2 + 1 = 5 rows all unfolded, and 1 + 2 + 1 = 4 with the first file alone unfolded.
    Element_(premier, kElementAbsence, absence);
    Element_(premier, kElementAbsence, absence);
    Element_(second, kElementAbsence, absence);

    Construire({e.alice}, Debut(), Fin());
    EXPECT_EQ(LignesDossierNombre(), 2u);
    // A folded file still announces that it has items, although none of them is in the list.
    EXPECT_TRUE(Lignes()[0].AElements);
    EXPECT_FALSE(Lignes()[0].Deploye);

    // a printout: every file with its items, whatever its flag
    Construire({e.alice}, Debut(), Fin(), true);
    auto l = Lignes();
    ASSERT_EQ(l.size(), 5u);
    // Rows 0 and 3 are the files, which never carry the mark here; rows 2 and 4 are the last items
    // of each.
    const std::vector<bool> derniers = {false, false, true, false, true};
    for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(bool(l[i].DernierElement), derniers[i]) << i;

    // expanding the first file saves its flag and puts its items under it at once
    Construire({e.alice}, Debut(), Fin());
    // The argument is a position counted from 1, so this is the row at index 0. The list was
    // rebuilt folded just before, since the previous build had unfolded everything without regard
    // to the flags.
    ASSERT_TRUE(BasculerDeploiementDossier(1));
    l = Lignes();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_TRUE(l[0].Deploye);
    EXPECT_EQ(l[1].NumeroDossier, premier);
    EXPECT_EQ(l[2].NumeroDossier, premier);
    EXPECT_EQ(l[3].NumeroDossier, second);
    EXPECT_EQ(LireEnregistrement<Dossier>(premier)->Deplie, 1);
    // an item row is not a file: nothing to toggle
    EXPECT_FALSE(BasculerDeploiementDossier(2));
    // The second toggle must save the flag back to 0, and the rebuild that follows then reads it
    // and finds only the two file rows again.
    ASSERT_TRUE(BasculerDeploiementDossier(1));
    EXPECT_EQ(LireEnregistrement<Dossier>(premier)->Deplie, 0);
    Construire({e.alice}, Debut(), Fin());
    EXPECT_EQ(LignesDossierNombre(), 2u);
}

TEST_F(LignesDossierEssai, PlusieursElevesNommesDansLeTitre) {
    // BRUNO's file is one day older than ALICE's and he is passed first below, so neither date nor
    // selection order can produce the expected result: only the name order puts ALICE ahead.
    Dossier_(e.alice, bagarre, 0, Q::Jour(2, 10));
    Dossier_(e.bruno, bagarre, 0, Q::Jour(1, 10));
    Construire({e.alice}, Debut(), Fin());
    ASSERT_EQ(LignesDossierNombre(), 1u);
    EXPECT_EQ(Lignes()[0].Titre.Texte(), "BAGARRE - 02/10/26");

    Construire({e.bruno, e.alice}, Debut(), Fin());
    const auto l = Lignes();
    ASSERT_EQ(l.size(), 2u);
    std::string alice, bruno;
    FormaterNomEleve(e.alice, 2, alice);
    FormaterNomEleve(e.bruno, 2, bruno);
    // sorted by the pupils' name order, whatever the selection's order
    EXPECT_EQ(l[0].Titre.Texte(), alice + " - BAGARRE - 02/10/26");
    EXPECT_EQ(l[1].Titre.Texte(), bruno + " - BAGARRE - 01/10/26");
}

// ---- Counters -----------------------------------------------------------------------------------

TEST_F(LignesDossierEssai, LibelleDesCompteursAuSingulierJusquAUn) {
    struct Cas {
        int genre;
        int32_t nombre;
        std::string attendu;
    };
    // The singular holds for 0 and 1 and the plural starts at 2. Numbers outside the six counters,
    // here 6 and -1, must give an empty text and not read past the array. The keys are looked up
    // letter for letter, and they begin with EncAff, unlike the EcnAff keys of the rows.
    const std::vector<Cas> cas = {
        {0, 0, "0 " + TraduireCle("EncAffInfosEleveDossierAbsence")},
        {0, 1, "1 " + TraduireCle("EncAffInfosEleveDossierAbsence")},
        {0, 2, "2 " + TraduireCle("EncAffInfosEleveDossierAbsences")},
        {3, 1, "1 " + TraduireCle("EncAffInfosEleveDossierPuntion")},
        {3, 12, "12 " + TraduireCle("EncAffInfosEleveDossierPuntions")},
        {5, 0, "0 " + TraduireCle("EncAffInfosEleveDossierCourrier")},
        {5, 3, "3 " + TraduireCle("EncAffInfosEleveDossierCourriers")},
        {6, 3, ""},
        {-1, 3, ""},
    };
    const auto garde = CompteursEvenements;
    for (const Cas& c : cas) {
        // Makes one distinct number per case for the failure message: counter 3 with 12 events
        // gives 312, counter -1 with 3 gives -97.
        SCOPED_TRACE(c.genre * 100 + c.nombre);
        CompteursEvenements.fill(c.nombre);
        EXPECT_EQ(TexteNombreEvenements(c.genre), c.attendu);
    }
    CompteursEvenements = garde;
    // every label has its text
    for (int g = 0; g < kNombreCompteursDossier; ++g) EXPECT_NE(TexteNombreEvenements(g), "") << g;
}

TEST_F(LignesDossierEssai, CompteursDeLAnneeEtMoyennesDeLaClasse) {
    // ALICE (6A): two absences, one lateness, one exemption, two punishments, one communication;
    // CLARA (6A, then 5B): one lateness; BRUNO (5B): nothing.
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(5, 0, 10), Q::Place(5, 1, 10), 0));
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(12, 0, 10), Q::Place(12, 1, 10), 0));
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(7, 1, 10), 0, 0, "", 5));
    ASSERT_TRUE(RetardCreer(e.clara, Q::Place(6, 1, 10), 0, 0, "", 5));
    ASSERT_TRUE(DispenseCreer(e.alice, e.maths, "", Q::Jour(1, 10), Q::Jour(15, 10)));
    // Two detentions, on 2 and 9 October. They name no requester, which the counting does not
    // need.
    for (int jour : {2, 9}) {
        Punition p;
        PunitionVider(p);
        p.Eleve = e.alice;
        p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        p.DateDemande = Q::Jour(jour, 10);
        ASSERT_TRUE(PunitionCreer(p, false));
    }
    Communication c;
    CommunicationVider(c);
    c.Eleve = e.alice;
    c.Date = Q::Jour(3, 10);
    c.ActionSuivi = appel;
    ASSERT_TRUE(CommunicationCreer(c));

    using A = std::array<int32_t, kNombreCompteursDossier>;
    // The counters follow the order absences, latenesses, exemptions, punishments, then
    // communications at index 5; nothing here feeds index 4. For the class, 2 absences, 2
    // latenesses, 1 exemption, 2 punishments and 1 communication over two pupils give 1, 1, 0, 1
    // and 0: a single event among two vanishes.
    CompterEvenementsEleves({e.alice});
    EXPECT_EQ(CompteursEvenements, (A{2, 1, 1, 2, 0, 1}));
    // 6A over the year: ALICE and CLARA, totals halved with integer division
    EXPECT_EQ(MoyennesEvenementsClasse, (A{1, 1, 0, 1, 0, 0}));

    // Counters add up over the pupils, hence 1 + 1 latenesses. The averages must be put back to
    // zero, not left at the values of the call before.
    CompterEvenementsEleves({e.alice, e.clara});
    EXPECT_EQ(CompteursEvenements, (A{2, 2, 1, 2, 0, 1}));
    // CLARA's class over the year is 5B: no class shared, no averages
    EXPECT_EQ(MoyennesEvenementsClasse, (A{}));

    CompterEvenementsEleves({e.alice, e.bruno});
    EXPECT_EQ(MoyennesEvenementsClasse, (A{}));

    // This variant takes no pupil number and reads the current record of the pupils' table, so
    // ALICE is made current first. It must match the call for her alone, with the averages filled
    // again after two calls that emptied them.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.alice));
    CompterEvenementsEleveCourant();
    EXPECT_EQ(CompteursEvenements, (A{2, 1, 1, 2, 0, 1}));
    EXPECT_EQ(MoyennesEvenementsClasse, (A{1, 1, 0, 1, 0, 0}));
}

} // namespace
