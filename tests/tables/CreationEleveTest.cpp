// A pupil's creation (placed for the year, revived from the history, given back on failure), his
// identity changes under the homonym rule, his deletion and archiving with the cascades in their
// order, the family going with its last pupil, the deletion of a selection and its question; and
// the subject options with their rank shifting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiHistorique.h"
#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

// Day number that opens the school year. SetUp closes the year at PCreation + 364, both ends
// included, so it holds 365 days, and the tests write their dates as offsets from this one.
constexpr double PCreation = 45900;

// Starts each test from freshly defined tables, a calendar of one year and one class, 6A, in which
// Creer places its pupils. Messages are recorded instead of shown, and questions take their
// answers from a queue, so a test can check both what was asked and what each answer leads to.
class CreationEleve : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteEleves(), &UniteClasses(), &UniteRelationsClasseEleve(), &UniteGroupes(),
                               &UniteRelationsGroupeEleve(), &UniteResponsables(), &UniteRelationsMatiereEleve(),
                               &UniteMatieres(), &UniteOrientationsEleve()})
            u->DefinirTable();
        // The counters are global and would carry over from one test to the next; without this
        // reset, the first pupil would have Ident 1 only when no other test had run before.
        for (int i = 0; i < kNombreCompteursIdents; ++i) CompteursIdents[0][i] = 0;
        // The calendar is read, changed and written back as one record, so that only the two
        // bounds differ from what the base already held.
        CalendrierBase c = LireCalendrier();
        c.PremierJour = PCreation;
        c.DernierJour = PCreation + 364;
        EcrireCalendrier(c);
        ASSERT_TRUE(CreerClasse("6A"));
        // The create functions report only success or failure. The new record's number is read
        // from the table's cursor, which they leave on it, so it must be fetched before another
        // call moves that cursor. The tests do the same for groups, families, subjects and
        // regimes.
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        // Stands in for the message box. A plain message returns 1; a question takes the first
        // queued answer, or 7 when the queue is empty. The tests use 6 for yes and 7 for no, so a
        // question a test did not foresee is refused.
        PersonnesDonnees.AfficherMessage = [this](const std::string& texte, bool question) {
            messages.push_back(texte);
            if (!question) return 1;
            const int r = reponses.empty() ? 7 : reponses.front();
            if (!reponses.empty()) reponses.erase(reponses.begin());
            return r;
        };
    }
    void TearDown() override {
        // The recorder captures this fixture, so it must not outlive it. Only this one hook is put
        // back, from a default-built structure; a test that replaces other hooks of
        // PersonnesDonnees restores them itself.
        PersonnesDonnees.AfficherMessage = PersonnesPourDonnees{}.AfficherMessage;
        VieScolaireDonnees = {};
        essai::RendreBase();
    }
    // The tables' own steps and counts stay subscribed; the test's are taken out at the end.
    essai::GardeCrochet<TEvenementsEnregistrements> gardeEvenements{EvenementsEnregistrements};
    // What the school-life tables install at start comes back after the wipe of the tear-down.
    essai::GardeCrochet<VieScolairePourDonnees> gardeVieScolaire{VieScolaireDonnees};
    // As members, the guards are destroyed with the fixture, after TearDown. This is why tests can
    // replace NotesDonnees.CompterNotesEntreDates or DerniereNote and leave them in place at their
    // end.
    essai::GardeCrochet<ResultatsPourDonnees> gardeResultats{ResultatsDonnees};
    essai::GardeCrochet<NotesPourDonnees> gardeNotes{NotesDonnees};
    static uint32_t Courant() { return StockageNumeroRecordCourant(UniteEleves().Table()); }
    // Moves the pupils' cursor. EleveCourant, SupprimerEleve, ArchiverEleve and the Modifier
    // functions for one pupil take no record number and work on the record under it, so tests move
    // it before using them rather than rely on where the previous call left it.
    static bool Aller(uint32_t eleve) { return StockageAllerAuRecord(UniteEleves().Table(), eleve); }
    // The first name is Paul each time, so two pupils of one test need another name or another
    // birth date: the same three values would be refused as a homonym. The check is an EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    uint32_t Creer(const std::string& nom, double naissance = 40000) {
        EXPECT_TRUE(CreerEleve(nom, "Paul", classe, naissance));
        return Courant();
    }
    uint32_t classe = 0;
    // Texts of plain messages and questions alike, in the order they came up.
    std::vector<std::string> messages;
    // Answers to come, taken from the front, one for each question.
    std::vector<int> reponses;
};

TEST_F(CreationEleve, CreePlaceEtIdentifie) {
    const uint32_t a = Creer("  DURAND  ");
    EXPECT_EQ(EleveCourant().Nom.Texte(), "DURAND");
    EXPECT_EQ(EleveCourant().Ident, 1u);
    // Logins and passwords are stored coded, so they are decoded before they are compared or
    // measured.
    EXPECT_EQ(TCustomCodage::Decoder(EleveCourant().LoginInternet.Texte()), "DURAND");
    EXPECT_EQ(TCustomCodage::Decoder(EleveCourant().MotDePasse.Texte()).size(), 6u);
    EXPECT_EQ(TCustomCodage::Decoder(EleveCourant().LoginENT.Texte()).size(), 16u);
    EXPECT_EQ(LireClasseEleveALaDate(a, PCreation), classe);
    // The membership runs to the last day of the year, although the creation was given a class and
    // no dates.
    EXPECT_EQ(LireDateFinClasseEleveEntreDates(a, PCreation, PCreation + 364), PCreation + 364);
    // The same name, another birth date: the login takes a try number.
    Creer("DURAND", 40001);
    EXPECT_EQ(TCustomCodage::Decoder(EleveCourant().LoginInternet.Texte()), "DURAND1");
    // Short names are completed with the first name, then digits.
    Creer("LI");
    const std::string court = TCustomCodage::Decoder(EleveCourant().LoginInternet.Texte());
    // LI completed with the start of Paul gives LIPAU. Only these five characters are compared,
    // because the digits that follow are not fixed.
    EXPECT_EQ(court.substr(0, 5), "LIPAU");
    // Generated again for a set: the same name-based login stays the pupil's own.
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    LongSetAjouter(a, ensemble);
    // No pupil has the number 4242. The call drops it from the set, which is why one entry is left
    // below.
    LongSetAjouter(4242, ensemble);
    ModifierLoginElevesDuTableau(ensemble, 0);
    ASSERT_EQ(ensemble.Nombre, 1u);
    ASSERT_TRUE(Aller(a));
    EXPECT_EQ(TCustomCodage::Decoder(EleveCourant().LoginInternet.Texte()), "DURAND");
    // The input is trimmed and put in capitals first, so it becomes DURAND1, the login of the
    // second pupil created above.
    EXPECT_FALSE(ModifierLoginEleveEnClair(" durand1 ")) << "another pupil's login";
    // Found by the logins' index, whatever the code's time stamp; the pupil's own does not count.
    EXPECT_TRUE(LoginEleveDejaUtilise(TLogin::Coder("DURAND1", "").substr(0, 36)));
    EXPECT_FALSE(LoginEleveDejaUtilise(TLogin::Coder("DURAND", "").substr(0, 36))) << "the pupil's own login";
    EXPECT_FALSE(LoginEleveDejaUtilise(TLogin::Coder("DURAND2", "").substr(0, 36)));
    EXPECT_FALSE(LoginEleveDejaUtilise("")) << "an empty login is never taken";
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), a) << "the cursor is put back";
    EXPECT_TRUE(ModifierLoginEleveEnClair(" dupont "));
    EXPECT_EQ(TCustomCodage::Decoder(EleveCourant().LoginInternet.Texte()), "DUPONT");
    LongSetLiberer(ensemble);
    const uint32_t avant = UniteEleves().Compteur();
    // The login of this pupil is now DUPONT, yet the creation is still refused: the homonym rule
    // looks at name, first name and birth date, not at the login.
    EXPECT_FALSE(CreerEleve("DURAND", "Paul", classe, 40000)) << "a current pupil holds the identity";
    EXPECT_FALSE(CreerEleve("MARTIN", "Paul", 999, 40000)) << "no such class";
    // Neither refusal leaves a trace: the table's counter has not moved and the three pupils
    // created above are the only ones.
    EXPECT_EQ(UniteEleves().Compteur(), avant);
    EXPECT_EQ(ElevesCompter(), 3u);
}

TEST_F(CreationEleve, PlacementRefuseRendLEleve) {
    // One mark reported for whatever period is asked about makes the placement in the class fail.
    // The creation must then undo the pupil as well, or he would stay in the table without a
    // class.
    NotesDonnees.CompterNotesEntreDates = [](uint32_t, double, double) { return 1u; };
    const uint32_t avant = UniteEleves().Compteur();
    EXPECT_FALSE(CreerEleve("DURAND", "Paul", classe, 40000));
    EXPECT_EQ(ElevesCompter(), 0u);
    EXPECT_EQ(UniteEleves().Compteur(), avant);
}

TEST_F(CreationEleve, HomonymeHistoriqueRavive) {
    const uint32_t ancien = Creer("DURAND");
    const uint32_t ident = EleveCourant().Ident;
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    // Class 0 takes him out of his class for the whole year. The membership found at the end of
    // the first part can therefore only come from the second creation.
    AffecterEleveALaClasse(ancien, 0, PCreation, PCreation + 364);
    ASSERT_TRUE(CreerEleve("DURAND", "Paul", classe, 40000));
    // The same record number and the same Ident show that the old record was taken up again and no
    // second one made, so whatever refers to him by either still holds.
    EXPECT_EQ(Courant(), ancien);
    EXPECT_EQ(EleveCourant().Ident, ident);
    EXPECT_EQ(EleveCourant().Historique, 0);
    EXPECT_EQ(ElevesCompter(), 1u);
    EXPECT_EQ(LireClasseEleveALaDate(ancien, PCreation + 10), classe);
    // Revived but not placeable: he goes back to the history and the creation fails.
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    // The same refusal as in PlacementRefuseRendLEleve. There the new record is removed; here the
    // record existed before the call, so the failure may only return it to its former state.
    NotesDonnees.CompterNotesEntreDates = [](uint32_t, double, double) { return 1u; };
    EXPECT_FALSE(CreerEleve("DURAND", "Paul", classe, 40000));
    ASSERT_TRUE(Aller(ancien));
    EXPECT_EQ(EleveCourant().Historique, 1);
}

TEST_F(CreationEleve, IdentiteEtHomonymes) {
    const uint32_t a = Creer("DURAND");
    const uint32_t b = Creer("MARTIN");
    const uint32_t identB = EleveCourant().Ident;
    ASSERT_TRUE(Aller(b));
    // Both pupils were created as Paul, born on 40000, so the name is all that tells them apart.
    // Taking DURAND would give two current pupils one identity.
    EXPECT_FALSE(ModifierNomEleve("DURAND")) << "a current pupil";
    EXPECT_EQ(Courant(), b);
    EXPECT_EQ(EleveCourant().Nom.Texte(), "MARTIN");
    // Onto a historical pupil: his history comes over, he goes with his records.
    ASSERT_TRUE(Aller(a));
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    // A history line that belongs to a. Its owner after the rename tells whether the history was
    // moved or lost with the record.
    const uint32_t ligne = essai::LigneHistoriqueDe(2005, a, 0, 0);
    ASSERT_TRUE(Aller(b));
    EXPECT_TRUE(ModifierNomEleve("DURAND"));
    EXPECT_EQ(essai::LireLigneHistorique(ligne).Eleve, b) << "a's history came over to b";
    EXPECT_EQ(ElevesCompter(), 1u);
    EXPECT_FALSE(EnregistrementExiste(UniteEleves(), a));
    EXPECT_EQ(LireClasseEleveALaDate(a, PCreation), 0u) << "his memberships went with him";
    ASSERT_TRUE(Aller(b));
    // The merge goes one way: b takes over the history of a but keeps his own record number and
    // his own Ident.
    EXPECT_EQ(EleveCourant().Ident, identB);
    EXPECT_EQ(EleveCourant().Nom.Texte(), "DURAND");
    // Thirty characters with trailing blanks: the first 25, trimmed.
    EXPECT_TRUE(ModifierNomEleve("ABCDEFGHIJKLMNOPQRSTUV       "));
    EXPECT_EQ(EleveCourant().Nom.Texte(), "ABCDEFGHIJKLMNOPQRSTUV");
}

TEST_F(CreationEleve, CascadesDansLOrdre) {
    // Filled by the subscribed steps with their own rank, so the vector shows which cascades ran
    // and in what order.
    std::vector<int> etapes;
    // subscribed last step first: the steps' order is the ranks', not the registrations'
    for (size_t i = kNombreCascadesEleve; i-- > 0;)
        AbonnerSuppressionEleve("essai", static_cast<CascadeEleve>(i), [&etapes, i](uint32_t) { etapes.push_back(static_cast<int>(i)); });
    const uint32_t a = Creer("DURAND");
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupeAjouterEleve(a, groupe, PCreation, PCreation + 100));
    // The pupil is sought again because creating the group and the membership came in between, and
    // SupprimerEleve deletes whichever pupil is current.
    ASSERT_TRUE(Aller(a));
    SupprimerEleve();
    std::vector<int> toutes(kNombreCascadesEleve);
    for (size_t i = 0; i < toutes.size(); ++i) toutes[i] = static_cast<int>(i);
    // The expected list is 0, 1, 2 up to the last rank. Equality proves that each step ran once,
    // none was skipped and the order was that of the ranks.
    EXPECT_EQ(etapes, toutes);
    EXPECT_EQ(ElevesCompter(), 0u);
    // The test's own steps only note their rank. The relations disappear because the steps of the
    // tables themselves remain subscribed beside them.
    EXPECT_EQ(RelationsClasseEleveCompter(), 0u);
    EXPECT_EQ(RelationsGroupeEleveCompter(), 0u);

    // Archiving keeps the sanctions, files, communications, photo, sent items, SMS and sets.
    etapes.clear();
    const uint32_t b = Creer("MARTIN");
    ASSERT_TRUE(Aller(b));
    ASSERT_TRUE(ArchiverEleve());
    using C = CascadeEleve;
    // Built by walking the ranks and leaving out the seven kinds that archiving keeps, so the
    // order is checked too. A cascade added to the enumeration is expected to run on archiving
    // unless it is added to this condition.
    std::vector<int> archivees;
    for (size_t i = 0; i < kNombreCascadesEleve; ++i) {
        const C c = static_cast<C>(i);
        if (c != C::Sanctions && c != C::Dossiers && c != C::Communications && c != C::Photo && c != C::Envois && c != C::SMS &&
            c != C::JeuxCoefficients)
            archivees.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(etapes, archivees);
    ASSERT_TRUE(Aller(b));
    // The archived pupil keeps his record and is only marked as historical, whereas his class
    // membership is deleted just as in a real deletion.
    EXPECT_EQ(EleveCourant().Historique, 1);
    EXPECT_EQ(EleveCourant().Extrait, 0);
    EXPECT_EQ(RelationsClasseEleveCompter(), 0u);
}

TEST_F(CreationEleve, LaFamilleSuitSonDernierEleve) {
    Responsables famille;
    ResponsablesInitialiserEnregistrement(famille);
    famille.R[0].Nom.Affecter("DURAND");
    ASSERT_TRUE(CreerResponsables(famille));
    const uint32_t f = StockageNumeroRecordCourant(UniteResponsables().Table());
    // Two siblings with the same name and first name; the birth dates 40000 and 40002 keep them
    // from being homonyms.
    const uint32_t a = Creer("DURAND"), b = Creer("DURAND", 40002);
    for (uint32_t e : {a, b}) {
        ASSERT_TRUE(Aller(e));
        // ModifierEleve writes a whole record, so the family is set on a copy of the current one
        // and the other fields go back unchanged.
        Eleve image = EleveCourant();
        image.Responsables = f;
        ASSERT_TRUE(ModifierEleve(image, false));
    }
    ASSERT_TRUE(Aller(a));
    SupprimerEleve();
    EXPECT_TRUE(EnregistrementExiste(UniteResponsables(), f)) << "a sibling is left";
    ASSERT_TRUE(Aller(b));
    SupprimerEleve();
    EXPECT_FALSE(EnregistrementExiste(UniteResponsables(), f));
}

TEST_F(CreationEleve, SuppressionDUneSelection) {
    const uint32_t a = Creer("DURAND"), b = Creer("MARTIN"), c = Creer("PETIT");
    // This history line decides the fate of b: he will be archived, while c, who has neither
    // history nor data, is deleted.
    essai::LigneHistoriqueDe(2005, b, 0, 0);
    // Only a has data, two marks and one absence. The other kinds subscribed below answer 0, so
    // the question should name these two kinds and no more.
    AbonnerCompteEleve("essai", DonneeEleve::Notes, [&](uint32_t e, double, double) { return e == a ? 2u : 0u; });
    AbonnerCompteEleve("essai", DonneeEleve::Absences, [&](uint32_t e, double, double) { return e == a ? 1u : 0u; });
    for (DonneeEleve k : {DonneeEleve::Punitions, DonneeEleve::Sanctions, DonneeEleve::Dispenses, DonneeEleve::Retards, DonneeEleve::Exclusions})
        AbonnerCompteEleve("essai", k, [](uint32_t, double, double) { return 0u; });
    LongSet selection{};
    LongSetInitialiser(selection);
    for (uint32_t e : {a, b, c}) LongSetAjouter(e, selection);
    // The first answer refuses to delete the pupils who have data, the second agrees to delete the
    // rest of the selection.
    reponses = {7, 6};
    EXPECT_TRUE(SupprimerElevesAvecConfirmation(selection));
    ASSERT_EQ(messages.size(), 2u);
    // The leading 1 is the number of pupils with data, not of records: the two marks show up only
    // as a kind on the list, without their count.
    EXPECT_EQ(messages[0], "1 " + TraduireCle("TvlEleve") + " " + TraduireCle("TvlElevePossedeDeja") + "\r\n - " +
                               TraduireCle("TvlEleveDesNotes") + "\r\n - " + TraduireCle("TvlEleveDesAbsences") + "\r\n " +
                               TraduireCle("TvlEleveVoulezVousVraimentSupprimer"));
    EXPECT_EQ(messages[1], TraduireCle("TvlEleveSupprimerResteSelection"));
    EXPECT_EQ(selection.Nombre, 1u);
    // LongSet is indexed from 1 here, so this is its single entry.
    EXPECT_EQ(selection[1], a) << "the pupil with data is kept";
    EXPECT_TRUE(EnregistrementExiste(UniteEleves(), a));
    ASSERT_TRUE(Aller(b)) << "with history: archived";
    EXPECT_EQ(EleveCourant().Historique, 1);
    EXPECT_FALSE(EnregistrementExiste(UniteEleves(), c));
    // Answered no twice: nothing goes.
    messages.clear();
    // Only a is left in the set, and he has data. Once the first question is refused there is no
    // rest to ask about, hence a single message.
    reponses = {7};
    EXPECT_FALSE(SupprimerElevesAvecConfirmation(selection));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(EnregistrementExiste(UniteEleves(), a));
    LongSetLiberer(selection);
}

// After an import, without a question: a pupil with history archived, one without deleted with
// his family, a number that is no pupil passed over; a counted wait for more than one, none for one.
TEST_F(CreationEleve, SupprimerOuArchiver) {
    const uint32_t a = Creer("DURAND"), b = Creer("MARTIN"), c = Creer("PETIT");
    // CreerResponsables takes a filled record, so a lambda called on the spot builds it in place.
    ASSERT_TRUE(CreerResponsables([] {
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter("MARTIN");
        return r;
    }()));
    const uint32_t famille = StockageNumeroRecordCourant(UniteResponsables().Table());
    ASSERT_TRUE(Aller(a));
    // The family is named MARTIN but is attached to the pupil DURAND. The record number in the
    // pupil makes the link, so the family must go with a, whatever the names.
    ASSERT_TRUE(ModifierResponsablesEleve(famille, false));
    essai::LigneHistoriqueDe(2005, b, 0, 0);
    // The fixture does not guard ControlesDonnees. This local guard takes the three wait hooks out
    // again at the end of the test, since they refer to a local vector.
    essai::GardeCrochet gardeControles{ControlesDonnees};
    std::vector<std::string> attente;
    ControlesDonnees.Attente.Montrer = [&](const std::string& texte, uint32_t n) { attente.push_back(texte + "/" + std::to_string(n)); };
    ControlesDonnees.Attente.Decompter = [&] { attente.push_back("-"); };
    ControlesDonnees.Attente.Cacher = [&] { attente.push_back("fin"); };
    LongSet eleves{};
    for (uint32_t e : {b, a, 999u}) LongSetAjouter(e, eleves);
    SupprimerOuArchiverEleves(eleves);
    // The set is emptied as it is worked through, including the number that belongs to no pupil,
    // so it can be filled again for the second run.
    EXPECT_EQ(eleves.Nombre, 0u);
    EXPECT_TRUE(messages.empty());
    // The wait is announced for three entries and counted down three times: 999 does nothing but
    // still counts, otherwise the countdown would stop short of its total.
    EXPECT_EQ(attente, (std::vector<std::string>{TraduireCle("TvlConstTraitementEnCours") + "/3", "-", "-", "-", "fin"}));
    EXPECT_FALSE(EnregistrementExiste(UniteEleves(), a));
    EXPECT_FALSE(EnregistrementExiste(UniteResponsables(), famille)) << "his family went with him";
    ASSERT_TRUE(Aller(b));
    EXPECT_EQ(EleveCourant().Historique, 1);
    attente.clear();
    LongSetAjouter(c, eleves);
    SupprimerOuArchiverEleves(eleves);
    EXPECT_FALSE(EnregistrementExiste(UniteEleves(), c));
    EXPECT_TRUE(attente.empty());
    LongSetLiberer(eleves);
}

// The exclusions from a course that the question names are the pupil's punishments of kind 0 in
// the year (the course exclusions' own table is only read from older bases); another pupil's do
// not count.
TEST_F(CreationEleve, ExclusionsDesPunitions) {
    const uint32_t a = Creer("DURAND"), b = Creer("MARTIN");
    // SetUp does not define these two tables, so the test does, before it creates the default
    // kinds and the punishment.
    for (TUniteTable* u : {&UniteNaturesPunition(), &UnitePunitions()}) u->DefinirTable();
    // The default kinds must exist before NaturePunitionDeGenre below can find one of the
    // exclusion kind.
    NaturesPunitionCreerParDefaut();
    Punition p;
    PunitionVider(p);
    p.Eleve = b;
    p.Nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
    // The exclusion is stored as a timetable place and not as a date, so the date is converted.
    // Day 10 lies inside the year, as it must to be counted.
    p.PlaceExclusion = int32_t(ConvertirDateEnPlace(PCreation + 10));
    p.DateDemande = PCreation + 10;
    p.Duree = 1;
    ASSERT_TRUE(PunitionCreer(p, false));
    DrapeauxDonneesEleve d{};
    // No count is subscribed by this test: the flags come from the counts the tables install
    // themselves.
    ASSERT_TRUE(Aller(a));
    EXPECT_FALSE(EleveADesDonnees(&d));
    ASSERT_TRUE(Aller(b));
    EXPECT_TRUE(EleveADesDonnees(&d));
    // The single punishment raises two flags, as an exclusion and as a punishment, but does not
    // count as a sanction.
    EXPECT_TRUE(d[static_cast<size_t>(DonneeEleve::Exclusions)]);
    EXPECT_TRUE(d[static_cast<size_t>(DonneeEleve::Punitions)]);
    EXPECT_FALSE(d[static_cast<size_t>(DonneeEleve::Sanctions)]);
}

// A pupil's orientations go with him and the deletion question names them, whatever their dates;
// another pupil's stay.
TEST_F(CreationEleve, LesOrientationsSuiventLEleve) {
    const uint32_t a = Creer("DURAND"), b = Creer("MARTIN"), c = Creer("PETIT");
    ASSERT_TRUE(CreerOrientationEleve(a, 1, 1, 2));
    ASSERT_TRUE(CreerOrientationEleve(a, 4, 1, 2));
    ASSERT_TRUE(CreerOrientationEleve(b, 1, 1, 2));
    // EleveADesDonnees looks at the current pupil and fills one flag for each kind of data. The
    // lambda moves the cursor to the pupil asked for and returns the orientation flag alone.
    const auto orientations = [this](uint32_t eleve) {
        DrapeauxDonneesEleve d{};
        EXPECT_TRUE(Aller(eleve));
        EleveADesDonnees(&d);
        return d[static_cast<size_t>(DonneeEleve::Orientations)];
    };
    EXPECT_TRUE(orientations(a));
    EXPECT_FALSE(orientations(c));
    ASSERT_TRUE(Aller(a));
    SupprimerEleve();
    // Three orientations were created, two of them for a; the one left belongs to b, as the last
    // check confirms.
    EXPECT_EQ(OrientationsEleveCompter(), 1u);
    EXPECT_TRUE(orientations(b));
}

TEST_F(CreationEleve, PrenomsSecondairesDUnImport) {
    // In order, the rows show that a default fills an empty second name; that a second name equal
    // to the first name, or to a whole word of it, is cleared; that the third then stays third;
    // that ierre, only a part of Pierre, is kept; and that without a first name the defaults are
    // not used.
    struct Cas {
        std::string Prenom, Defaut2, Defaut3, Prenom2, Prenom3, Attendu2, Attendu3;
    } cas[] = {
        {"Jean Pierre", "Paul", "", "", "", "Paul", ""},
        {"Jean", "", "", "Jean", "Luc", "", "Luc"},
        {"Jean Pierre", "", "", "Pierre", "Marc", "", "Marc"},
        {"Jean Pierre", "", "", "ierre", "", "ierre", ""},
        {"", "Paul", "Luc", "", "", "", ""},
    };
    for (const Cas& c : cas) {
        // The function changes its last two arguments in place, so it is given copies and the
        // table of cases stays constant.
        std::string p2 = c.Prenom2, p3 = c.Prenom3;
        NettoyerPrenomsSecondaires(c.Prenom, c.Defaut2, c.Defaut3, p2, p3);
        EXPECT_EQ(p2, c.Attendu2) << c.Prenom;
        EXPECT_EQ(p3, c.Attendu3) << c.Prenom;
    }
}

// Memberships running to the year's end stop at the exit date, or at the last mark after it.
TEST_F(CreationEleve, AffectationsCloseesALaSortie) {
    const uint32_t a = Creer("DURAND"), b = Creer("MARTIN"), c = Creer("PETIT");
    ASSERT_TRUE(Aller(a));
    ASSERT_TRUE(ModifierDateSortieEleve(true, false, PCreation + 30));
    ASSERT_TRUE(Aller(b));
    ASSERT_TRUE(ModifierDateSortieEleve(true, false, PCreation + 40));
    // The hook goes in only after the exit dates are set, because a last mark later than the exit
    // date also weighs on that setting, as TableauxEtDateDeSortie shows. For b the mark on day 50
    // wins over the exit on day 40; 0 stands for no mark, so a stops on day 30.
    NotesDonnees.DerniereNote = [b](uint32_t e) { return e == b ? PCreation + 50 : 0.0; };
    EXPECT_EQ(ElevesCloreAffectationsALaSortie(), 0);
    EXPECT_EQ(LireDateFinClasseEleveEntreDates(a, PCreation, PCreation + 364), PCreation + 30);
    EXPECT_EQ(LireDateFinClasseEleveEntreDates(b, PCreation, PCreation + 364), PCreation + 50);
    EXPECT_EQ(LireDateFinClasseEleveEntreDates(c, PCreation, PCreation + 364), PCreation + 364) << "no exit date";
}

// The year's first date moves: the days that leave the year lose their class and groups, the days
// that enter it take the class and groups of the edge day; the memberships that touch are merged.
TEST_F(CreationEleve, DecalageDeLAnnee) {
    const uint32_t a = Creer("DURAND");
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupeAjouterEleve(a, groupe, PCreation, PCreation + 364));
    // The search runs from 0 to the open end instead of over the year, so a leftover before or
    // after the new year would show up in the bounds.
    auto bornes = [&] {
        return std::pair{LireDateDebutClasseEleveEntreDates(a, 0, kFinOuverte), LireDateFinClasseEleveEntreDates(a, 0, kFinOuverte)};
    };
    // EleveEstDansGroupeALaDate takes no pupil and works on the current one, hence the move before
    // each call.
    auto dansGroupe = [&](double jour) {
        Aller(a);
        return EleveEstDansGroupeALaDate(groupe, jour);
    };
    ElevesDecalerAnnee(PCreation, PCreation + 30); // later: P..P+29 leave, P+365..P+394 enter
    // The year P..P+364 becomes P+30..P+394. The thirty new days take the class of P+364, the last
    // day of the old year, and join the existing membership.
    EXPECT_EQ(bornes(), std::pair(PCreation + 30, PCreation + 394));
    EXPECT_EQ(CompterElevesDeClasse(classe, 0, kFinOuverte), 1u);
    EXPECT_FALSE(dansGroupe(PCreation + 29));
    EXPECT_TRUE(dansGroupe(PCreation + 30));
    EXPECT_TRUE(dansGroupe(PCreation + 394));
    ElevesDecalerAnnee(PCreation + 30, PCreation + 20); // earlier: P+385..P+394 leave, P+20..P+29 enter
    // Going back ten days, the year ends on P+384. Days P+20 to P+29 take the class of P+30, the
    // edge on that side, and the last ten days are cut off.
    EXPECT_EQ(bornes(), std::pair(PCreation + 20, PCreation + 384));
    EXPECT_TRUE(dansGroupe(PCreation + 20));
    EXPECT_FALSE(dansGroupe(PCreation + 385));
    ElevesDecalerAnnee(PCreation + 20, PCreation + 20);
    EXPECT_EQ(bornes(), std::pair(PCreation + 20, PCreation + 384)) << "the same date: nothing";
    // Two years that do not meet: his last class ever covers the new one.
    ElevesDecalerAnnee(PCreation + 20, PCreation + 1000);
    // The new year ends 364 days after its first, on P+1364. The lower bound shows that nothing of
    // the old membership is left before P+1000.
    EXPECT_EQ(bornes(), std::pair(PCreation + 1000, PCreation + 1364));
}

// Commands on the selection of the pupil lists: asked, then run on the selection; the list refreshed.
TEST_F(CreationEleve, CommandesSurLaSelection) {
    const uint32_t a = Creer("DURAND"), b = Creer("MARTIN");
    ASSERT_TRUE(Aller(a));
    ASSERT_TRUE(ModifierPrenomEleve("Jean Paul"));
    ASSERT_TRUE(Aller(b));
    ASSERT_TRUE(ModifierPrenomEleve("J Paul"));
    int actualisations = 0;
    PersonnesDonnees.SelectionEleves = [&] { return std::vector<uint32_t>{a, b}; };
    PersonnesDonnees.ActualiserListeEleves = [&] { ++actualisations; };
    ASSERT_TRUE(Aller(a));
    // Kept to compare after the refusal: a new ENT login would differ from this text.
    const std::string avant = EleveCourant().LoginENT.Texte();
    reponses = {7};
    ConfirmerLoginENTSelection();
    EXPECT_EQ(messages.back(), TraduireCle("TvlEleveIdentifiantENTDesElevesSelectionnes"));
    ASSERT_TRUE(Aller(a));
    EXPECT_EQ(EleveCourant().LoginENT.Texte(), avant) << "no: nothing";
    EXPECT_EQ(actualisations, 0);
    reponses = {6};
    ConfirmerMotDePasseAleatoireSelection();
    // The 2 in the text is the number of selected pupils, so the question tells how many passwords
    // are about to change.
    EXPECT_EQ(messages.back(), TraduireCle("TvlEleveVoulezVousRemplacer") + " " + TraduireCle("TvlEleveLesMotsDePasseDes") +
                                   " 2 " + TraduireCle("TvlElevesSelectionnes"));
    EXPECT_EQ(actualisations, 1);
    // The queue is empty again, so a question would be answered 7. In Jean Paul the text is cut at
    // the first blank; in J Paul that blank comes right after one letter, and the name is left
    // whole.
    ElevesCouperPrenomsSelection();
    ASSERT_TRUE(Aller(a));
    EXPECT_EQ(EleveCourant().Prenom.Texte(), "Jean");
    ASSERT_TRUE(Aller(b));
    EXPECT_EQ(EleveCourant().Prenom.Texte(), "J Paul") << "its first blank is not after the second character";
    // TearDown restores only the message hook. These two refer to locals of this test and would
    // dangle after it, so they are put back here.
    PersonnesDonnees.SelectionEleves = PersonnesPourDonnees{}.SelectionEleves;
    PersonnesDonnees.ActualiserListeEleves = PersonnesPourDonnees{}.ActualiserListeEleves;
}

// Needs no base and no fixture, since the function only works on the strings it is given.
TEST(DecoupagePrenoms, TroisPartsAuPlus) {
    struct Cas {
        const char* prenoms;
        const char* premier;
        const char* second;
        const char* reste;
    };
    // The first two blanks are the cutting points and the rest stays in one piece. A blank at the
    // very start does not cut and stays in the first part; two blanks in a row give an empty
    // second part, with Paul going to the rest.
    for (const Cas& c : std::vector<Cas>{{"Jean", "Jean", "", ""},
                                         {"Jean Paul", "Jean", "Paul", ""},
                                         {"Jean Paul Marie Louis", "Jean", "Paul", "Marie Louis"},
                                         {" Jean Paul", " Jean", "Paul", ""},
                                         {"Jean  Paul", "Jean", "", "Paul"},
                                         {"Jean ", "Jean", "", ""},
                                         {"", "", "", ""}}) {
        // The outputs start as x, so a part the function forgot to clear would show up in the
        // cases that expect an empty text.
        std::string premier = "x", second = "x", reste = "x";
        DecouperPrenoms(c.prenoms, premier, second, reste);
        EXPECT_EQ(premier, c.premier) << c.prenoms;
        EXPECT_EQ(second, c.second) << c.prenoms;
        EXPECT_EQ(reste, c.reste) << c.prenoms;
    }
}

// Each selected pupil gets his three first names, under a wait counted once per pupil; the
// others keep theirs.
TEST_F(CreationEleve, SeparerPrenomsDeLaSelection) {
    const uint32_t a = Creer("DURAND"), b = Creer("MARTIN"), c = Creer("PETIT");
    for (uint32_t e : {a, b, c}) {
        ASSERT_TRUE(Aller(e));
        ASSERT_TRUE(ModifierPrenomEleve("Jean Paul Marie Louis"));
    }
    std::vector<std::string> attente;
    ControlesDonnees.Attente.Montrer = [&](const std::string& texte, uint32_t n) { attente.push_back(texte + "/" + std::to_string(n)); };
    ControlesDonnees.Attente.Decompter = [&] { attente.push_back("-"); };
    ControlesDonnees.Attente.Cacher = [&] { attente.push_back("fin"); };
    PersonnesDonnees.SelectionEleves = [&] { return std::vector<uint32_t>{a, c}; };
    // The cursor is placed on the pupil who is not selected: if the command left it on the last
    // pupil treated, the check on Courant would fail.
    ASSERT_TRUE(Aller(b));
    ElevesSeparerPrenomsSelection();
    // This test sets the wait hooks without a guard, so it must clear them itself while the vector
    // they write to still exists.
    ControlesDonnees.Attente = {};
    PersonnesDonnees.SelectionEleves = PersonnesPourDonnees{}.SelectionEleves;
    PersonnesDonnees.ActualiserListeEleves = PersonnesPourDonnees{}.ActualiserListeEleves;
    // Two pupils selected, two steps counted: b adds nothing to the total.
    EXPECT_EQ(attente, (std::vector<std::string>{TraduireCle("TvlConstTraitementEnCours") + "/2", "-", "-", "fin"}));
    EXPECT_EQ(Courant(), b) << "the cursor is given back";
    for (uint32_t e : {a, c}) {
        ASSERT_TRUE(Aller(e));
        EXPECT_EQ(EleveCourant().Prenom.Texte(), "Jean");
        EXPECT_EQ(EleveCourant().Prenom2.Texte(), "Paul");
        // The third name takes whatever remains after the second blank, so no part of the original
        // text is lost.
        EXPECT_EQ(EleveCourant().Prenom3.Texte(), "Marie Louis");
    }
    ASSERT_TRUE(Aller(b));
    EXPECT_EQ(EleveCourant().Prenom.Texte(), "Jean Paul Marie Louis");
    EXPECT_EQ(EleveCourant().Prenom2.Texte(), "");
}

// ---------------------------------------------------------------- field changes

TEST_F(CreationEleve, ChampsDeclares) {
    const uint32_t a = Creer("DURAND");
    ASSERT_TRUE(Aller(a));
    const std::string quarante(40, 'x');
    // A text that is too long is cut and accepted; the call still returns true, so success does
    // not mean the whole text was stored.
    EXPECT_TRUE(ModifierChampEleve(ChampEleve::Ville, quarante));
    EXPECT_EQ(EleveCourant().Ville.Texte(), std::string(30, 'x')) << "the town takes 30 characters of 32";
    EXPECT_TRUE(ModifierChampEleve(ChampEleve::NumeroNational, "1234567890ABCDEF"));
    EXPECT_EQ(EleveCourant().NumeroNational.Texte(), "1234567890ABC");
    EXPECT_TRUE(ModifierChampEleve(ChampEleve::Adresse3, " rue  "));
    EXPECT_EQ(EleveCourant().Adresse[2].Texte(), " rue  ") << "plain texts are not trimmed";
    // First names are trimmed, unlike the address just above: the treatment depends on the field.
    EXPECT_TRUE(ModifierChampEleve(ChampEleve::Prenom2, " Marie "));
    EXPECT_EQ(EleveCourant().Prenom2.Texte(), "Marie");
    EXPECT_TRUE(ModifierChampEleve(ChampEleve::Sexe, 2u));
    EXPECT_EQ(EleveCourant().Sexe, 2);
    // The type of the value has to match the field. The text 2 is refused, although the number 2
    // was accepted one step earlier.
    EXPECT_FALSE(ModifierChampEleve(ChampEleve::Sexe, "2")) << "not a text field";
    {
        // Records the accesses made in this block. Of the four changes only the B2I level goes
        // through, so the journal must hold one bracket, while an unknown class or an unchanged
        // value is turned away before anything opens.
        essai::Journal journal;
        EXPECT_FALSE(ModifierChampEleve(ChampEleve::ClasseAnneePrecedente, 4242u)) << "no such class";
        EXPECT_TRUE(ModifierChampEleve(ChampEleve::TitulaireB2I, 2u));
        EXPECT_FALSE(ModifierChampEleve(ChampEleve::TitulaireB2I, 2u)) << "the same level";
        EXPECT_FALSE(ModifierChampEleve(ChampEleve::MEFPourLAnnee, 0u)) << "the same MEF";
        EXPECT_EQ(journal.Texte(), "V1 S1/0:n0 M D1 |") << "refusals open no bracket";
    }
    EXPECT_TRUE(ModifierChampEleve(ChampEleve::ClasseAnneePrecedente, classe));
    EXPECT_EQ(EleveCourant().ClassePrecedente, classe);
    // The regime brings its meals on the working days.
    UniteRegimesEleve().DefinirTable();
    ASSERT_TRUE(CreerRegimeEleve("Demi-pension", 1));
    const uint32_t regime = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    // a regime given to a pupil fills the meal recaps' selection, which outlives the base
    essai::GardeCrochet gardeSelection(SelectionRegimes);
    // The pattern has gaps on purpose, so that the meals compared below can only match if they
    // were copied from this grid day by day.
    essai::JoursOuvresGrille ouvres({1, 1, 0, 1, 1, 0, 0});
    ASSERT_TRUE(Aller(a));
    EXPECT_TRUE(ModifierChampEleve(ChampEleve::Regime, regime));
    EXPECT_EQ(std::vector<uint8_t>(EleveCourant().Repas, EleveCourant().Repas + 7), (std::vector<uint8_t>{1, 1, 0, 1, 1, 0, 0}));
}

TEST_F(CreationEleve, TableauxEtDateDeSortie) {
    const uint32_t a = Creer("DURAND"), b = Creer("MARTIN"), c = Creer("PETIT");
    LongSet eleves{};
    LongSetInitialiser(eleves);
    for (uint32_t e : {a, b, c}) LongSetAjouter(e, eleves);
    // Deleted after the set was built, so the set now holds a number without a pupil.
    ASSERT_TRUE(Aller(b));
    SupprimerEleve();
    ModifierChampElevesDuTableau(ChampEleve::Appel, eleves, 1u);
    EXPECT_EQ(eleves.Nombre, 2u) << "the pupil gone drops out";
    // This field can be changed for one pupil, as ChampsDeclares shows, but not through a set. The
    // call then does not even sort out the entries.
    ModifierChampElevesDuTableau(ChampEleve::Sexe, eleves, 1u);
    EXPECT_EQ(eleves.Nombre, 2u) << "no set variant: nothing done, the set kept";
    // An exit date before the last mark: silently that mark's date; asked and refused: nothing.
    NotesDonnees.DerniereNote = [](uint32_t) { return PCreation + 100; };
    // The date asked for, day 50, comes before the last mark on day 100, so day 100 is stored and
    // the class membership is cut there too.
    ModifierDateChampElevesDuTableau(ChampEleve::DateSortie, eleves, PCreation + 50);
    ASSERT_TRUE(Aller(a));
    EXPECT_EQ(EleveCourant().DateSortie, PCreation + 100);
    EXPECT_EQ(LireDateFinClasseEleveEntreDates(a, PCreation, PCreation + 364), PCreation + 100) << "his class ends that day";
    messages.clear();
    // With no answer queued the question gets 7, and the exit date set before stays as it was.
    EXPECT_FALSE(ModifierDateSortieEleve(false, false, PCreation + 60)); // asked, answered no
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(EleveCourant().DateSortie, PCreation + 100);
    EXPECT_TRUE(ModifierNumeroGEPEleve("1234-ABCDEFGHIJ"));
    EXPECT_EQ(EleveCourant().NumeroGEP, 1234);
    EXPECT_EQ(EleveCourant().CodeGEP.Texte(), "ABCDEFGH");
    VieScolaireDonnees = {};
    LongSetLiberer(eleves);
}

// ---------------------------------------------------------------- options

class Options : public CreationEleve {
protected:
    void SetUp() override {
        // The base fixture goes first: Creer needs the class that it sets up.
        CreationEleve::SetUp();
        UniteCorrespondancesMetaMatiere().DefinirTable();
        eleve = Creer("DURAND");
        // Thirteen subjects, one more than the twelve options a list can hold, so that a full list
        // can be made to overflow.
        for (int i = 1; i <= 13; ++i) {
            ASSERT_TRUE(CreerMatiere("Matiere " + std::to_string(i), "M" + std::to_string(i), 0, 0xFFFF, false));
            matieres.push_back(StockageNumeroRecordCourant(UniteMatieres().Table()));
        }
    }
    // "M1 M2 ..." by rank.
    std::string Liste(uint8_t annee = 1) {
        std::string s;
        Aller(eleve);
        // The walk takes a plain function and an untyped pointer, so the lambda captures nothing
        // and reaches the text through that pointer. Returning false lets the walk go on to the
        // next subject.
        ParcourirMatieresDeEleve(
            [](void* d) {
                auto& s = *static_cast<std::string*>(d);
                s += (s.empty() ? "" : " ") + MatiereCourante().Code.Texte();
                return false;
            },
            &s, annee);
        return s;
    }
    uint32_t eleve = 0;
    // Indexed from 0 while the codes start at 1: matieres[4] is M5 and matieres[12] is M13.
    std::vector<uint32_t> matieres;
};

TEST_F(Options, RangsDecales) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(CreerRelationMatiereEleve(matieres[i], eleve, i + 1, true, 1));
    EXPECT_EQ(Liste(), "M1 M2 M3");
    // M5 comes in at rank 2, and M2 and M3 each move down one rank.
    EXPECT_TRUE(CreerRelationMatiereEleve(matieres[4], eleve, 2, true, 1));
    EXPECT_EQ(Liste(), "M1 M5 M2 M3");
    // Only a shift is allowed to move a subject already in the list; naming it again is refused.
    EXPECT_FALSE(CreerRelationMatiereEleve(matieres[0], eleve, 3, true, 1)) << "M1 would be there twice";
    EXPECT_TRUE(CreerRelationMatiereEleve(matieres[5], eleve, 1, false, 1));
    EXPECT_EQ(Liste(), "M6") << "rank 1 without keeping: a list of one";
    // Options are kept apart by year: those created for year 1 do not show under year 0.
    EXPECT_EQ(Liste(0), "");
    ASSERT_TRUE(CreerRelationMatiereEleve(matieres[0], eleve, 1, false, 1));
    for (int i = 1; i < 12; ++i) ASSERT_TRUE(CreerRelationMatiereEleve(matieres[i], eleve, i + 1, true, 1));
    EXPECT_EQ(Liste(), "M1 M2 M3 M4 M5 M6 M7 M8 M9 M10 M11 M12");
    // False does not mean that nothing was done here: M13 is inserted at rank 2, the others move
    // down, and M12 falls off the end. A caller must not take the result as a plain refusal.
    EXPECT_FALSE(CreerRelationMatiereEleve(matieres[12], eleve, 2, true, 1)) << "a full list drops its last subject";
    EXPECT_EQ(Liste(), "M1 M13 M2 M3 M4 M5 M6 M7 M8 M9 M10 M11");
    Aller(eleve);
    EXPECT_EQ(EleveCompterOptions(1), 12u);
    EXPECT_TRUE(EleveAOptionMatiere(matieres[12], eleve));
    EXPECT_FALSE(EleveAOptionMatiere(matieres[11], eleve)) << "M12 was pushed out";
    std::string texte;
    LibelleAnneeRelationMatiereEleve(2, texte);
    EXPECT_EQ(texte, "");
}

// An option whose subject is gone is reported and deleted by the table's verifier.
TEST_F(Options, VerificateurDesReferences) {
    ASSERT_TRUE(CreerRelationMatiereEleve(matieres[1], eleve, 1, false, 1));
    TVerificateurRelationsMatiereEleve verificateur(UniteRelationsMatiereEleve().IndexRegistre());
    TErreur* erreur = nullptr;
    // The walk stops when its function returns true, so the negation ends it at the first faulty
    // option. None is found while the subject still exists.
    UniteRelationsMatiereEleve().Parcourir(1, [&] { return !verificateur.VerifierArticle(erreur); });
    EXPECT_EQ(erreur, nullptr);
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), matieres[1]));
    // Deleting through the storage layer removes the subject record alone and leaves the option
    // behind with a reference to nothing, which is the state the verifier has to detect.
    StockageSupprimerRecord(UniteMatieres().Table());
    // VerifierArticle examines the current option, so the cursor has to be on it.
    ASSERT_TRUE(StockageAllerAuPremier(UniteRelationsMatiereEleve().Table(), 1));
    EXPECT_FALSE(verificateur.VerifierArticle(erreur));
    ASSERT_NE(erreur, nullptr);
    // The text is in single-byte accented characters. The literal is split after one escape
    // because the next letter, f, is also a hexadecimal digit and would be read as part of it.
    EXPECT_EQ(erreur->GetMessage(), "V\xE9rification RelationMatiereEleve : Perte de la r\xE9" "f\xE9rence mati\xE8re");
    EXPECT_EQ(RelationsMatiereEleveCompter(), 0u);
    // The verifier hands over the error object it created, and the caller has to free it.
    delete erreur;
}

TEST_F(Options, OctetsEtSuppressionAvecLEleve) {
    ASSERT_TRUE(CreerRelationMatiereEleve(matieres[1], eleve, 1, false, 0));
    FluxBaseMemoire flux;
    RelationsMatiereEleveEnregistrer(flux, nullptr);
    uint32_t identMatiere = 0;
    // Reads the subject's Ident, which the saved bytes hold in place of the record number.
    SurEnregistrement(UniteMatieres(), matieres[1], [&] { identMatiere = MatiereCourante().Ident; });
    essai::Octets attendu(20);
    // One option takes twenty bytes, five 32-bit values. The subject and the pupil are written as
    // Idents, so the references do not depend on where the records sit in the tables.
    attendu.U32(0, 1).U32(4, 0).U32(8, identMatiere).U32(12, EleveIdentParHandle(eleve)).U32(16, 1);
    EXPECT_EQ(flux.Octets(), attendu.Vecteur());
    UniteRelationsMatiereEleve().DefinirTable();
    // Loaded from the bytes written by hand and not from the saved stream, so reading and writing
    // are each checked against the same layout; an error shared by both could not cancel out.
    FluxBaseMemoire lu(attendu.Vecteur());
    RelationsMatiereEleveCharger(lu, 1);
    // The Ident read from the stream has been turned back into the subject's record, and the
    // option is again under year 0.
    EXPECT_EQ(Liste(0), "M2");
    ASSERT_TRUE(Aller(eleve));
    SupprimerEleve();
    EXPECT_EQ(RelationsMatiereEleveCompter(), 0u);
}

} // namespace
