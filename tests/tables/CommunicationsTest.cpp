// The communications with families: their 112-byte record, the merge of a teacher's file by ident
// or by date, the pupil's walks and counts, the deletions that the pupil files follow, and the
// communication made from a letter sent about a pupil.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "OctetsHex.h"
#include "foundation/DateHeure.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlSMSType.h"

using namespace tvl;

namespace {

using essai::Disque;

// Gives the 8 bytes of a double as a record stores them, so that a date can be laid at offset 8 of
// a hand-written record.
std::vector<uint8_t> cmoReel(double v) {
    std::vector<uint8_t> o(8);
    EcrireDouble(v, o.data());
    return o;
}

// Each test starts on a fresh base whose single pupil, DURAND, therefore has ident 1, the pupil
// ident that the hand-written record below refers to.
class Communications_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // The raw records handed to Charger carry no version of their own, so this global states
        // which one they come from.
        VersionFichierLu = {9, 0, 1, 6};
        eleve = cmoEleve("DURAND");
    }
    void TearDown() override {
        // Reset here as well, since a load that throws in the merge test would skip its own reset
        // and leave the next test merging instead of loading.
        ModeTransfert = false;
        essai::RendreBase();
    }
    // Returns the record number, read from the cursor that the creation leaves on the new pupil.
    // It is not the ident that files carry.
    static uint32_t cmoEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // Fields not given here stay as CommunicationVider leaves them, so the communication has no
    // letter. The number returned is read from the cursor, before anything else can move it.
    static uint32_t cmoCreer(uint32_t pour, double date, const std::string& nom) {
        Communication c;
        CommunicationVider(c);
        c.Eleve = pour;
        c.Date = date;
        c.Nom.Affecter(nom);
        EXPECT_TRUE(CommunicationCreer(c));
        return StockageNumeroRecordCourant(UniteCommunications().Table());
    }
    uint32_t eleve = 0;
};

// Ident 4, pupil ident 1, 2 September 2026 at 10:30, no action, staff or letter, the SMS template of
// ident 2, "Appel", a text, the flag kept; references found nowhere are written as 0.
TEST_F(Communications_, OctetsLusPuisEcrits) {
    // Two templates are needed so that ident 2 exists when the record is loaded; otherwise the
    // reference at offset 28 would come back as 0.
    ASSERT_TRUE(CreerSMSType("un", 1, 0, "t"));
    ASSERT_TRUE(CreerSMSType("deux", 1, 0, "t"));
    const double date = EncoderDate(2026, 9, 2) + 10.5 / 24;
    // This is what must be written back. The name takes 21 bytes, 32 to 52, for its length byte
    // and 20 characters, which is why the text starts at 53. Offsets 16 and 24, the action and the
    // letter, stay 0.
    const std::vector<uint8_t> ecrit = Disque(112)
                                           .U32(0, 4)
                                           .U32(4, 1)
                                           .Octets(8, cmoReel(date))
                                           .U32(28, 2)
                                           .Chaine(32, "Appel")
                                           .Chaine(53, "Rendez-vous le 3")
                                           .Octet(104, 7);
    // What is read differs from what must be written in three bytes: two references that lead
    // nowhere, and byte 110, which belongs to no field and must come out as 0.
    std::vector<uint8_t> lu = ecrit;
    lu[16] = 9;  // an action the base lacks
    lu[24] = 12; // a letter the base lacks
    lu[110] = 0x5A;
    FluxBaseMemoire flux(lu);
    UniteCommunications().Charger(flux, 1);
    ASSERT_EQ(CommunicationsNombre(), 1u);
    ASSERT_TRUE(CommunicationsTrouverParIdent(4));
    EXPECT_EQ(CommunicationCourante().ActionSuivi, 0u);
    // In memory the reference is the pupil's record number, while the file holds his ident.
    // Loading turns one into the other and saving turns it back.
    EXPECT_EQ(CommunicationCourante().Eleve, eleve);
    FluxBaseMemoire sortie;
    UniteCommunications().Enregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), ecrit);
    EXPECT_EQ(CommunicationsTailleDisque(), 112u);
    // The table is emptied and defined again, so that the count of 0 below speaks for the failed
    // load alone.
    CommunicationsLibererTable();
    CommunicationsDefinirTable();
    // With 111 bytes for a 112-byte record the load must throw and leave no half-read record
    // behind.
    FluxBaseMemoire court(std::vector<uint8_t>(lu.begin(), lu.end() - 1));
    EXPECT_THROW(UniteCommunications().Charger(court, 1), EChargementBase);
    EXPECT_EQ(CommunicationsNombre(), 0u);
}

// A teacher's file: the same ident, else the same date and time, stands for the one read; else it
// is made with a new ident. Each pairing is kept.
TEST_F(Communications_, FusionParIdentPuisParDate) {
    // The guard puts the hooks back at the end of the test. The lambda installed below refers to a
    // local vector and must not be called after that.
    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    const double date = EncoderDate(2026, 9, 2);
    cmoCreer(eleve, date, "A");       // ident 1
    cmoCreer(eleve, date + 1, "B");   // ident 2
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t lu, uint32_t base) { paires.emplace_back(lu, base); };
    // Ident 2 is read with a date that no communication of the base has, so only the ident can
    // pair it.
    std::vector<uint8_t> lus = Disque(112).U32(0, 2).Octets(8, cmoReel(date + 5));
    // Ident 30 is unknown but has the date of ident 1, so it pairs with 1. Ident 31 matches
    // neither by ident nor by date, so it is created with the next free ident, 3.
    for (const std::vector<uint8_t>& autre : {std::vector<uint8_t>(Disque(112).U32(0, 30).Octets(8, cmoReel(date))),
                                              std::vector<uint8_t>(Disque(112).U32(0, 31).Octets(8, cmoReel(date + 9)))})
        lus.insert(lus.end(), autre.begin(), autre.end());
    ModeTransfert = true;
    FluxBaseMemoire flux(lus);
    UniteCommunications().Charger(flux, 3);
    ModeTransfert = false;
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{2, 2}, {30, 1}, {31, 3}}));
    EXPECT_EQ(CommunicationsNombre(), 3u);
}

TEST_F(Communications_, ParcoursComptesEtSuppressions) {
    const uint32_t autre = cmoEleve("MARTIN");
    const double date = EncoderDate(2026, 9, 2);
    // The later communication is created first, so that the order "AC" below can only come from
    // the dates and not from the order of creation.
    cmoCreer(eleve, date + 2, "C");
    cmoCreer(eleve, date, "A");
    cmoCreer(autre, date, "X");
    // The counts and the walk take no pupil: they work on the one under the cursor.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_EQ(EleveCompterCommunications(false), 2u);
    EXPECT_EQ(EleveCompterCommunications(true), 0u) << "none carries a letter";
    std::string ordre;
    // The callback gets the caller's pointer back as p. Returning false lets the walk go on to the
    // next communication.
    EleveParcourirCommunications([](void* p) {
        *static_cast<std::string*>(p) += CommunicationCourante().Nom.Texte();
        return false;
    }, &ordre, false);
    EXPECT_EQ(ordre, "AC") << "by date";
    EXPECT_FALSE(CommunicationModifierCourrierEnvoye(5)) << "no such letter";
    // The pupil's deletion takes his communications, each announced for the pupil files.
    std::vector<uint32_t> supprimees;
    // The subscription is removed before the test ends, because its lambda writes into a local
    // vector.
    EvenementsDe(".CMO").AbonnerSuppression("essai", [&](uint32_t n) { supprimees.push_back(n); });
    ExecuterEtapeSuppressionEleve(CascadeEleve::Communications, eleve);
    EvenementsEnregistrements.Desabonner("essai");
    EXPECT_EQ(supprimees.size(), 2u);
    EXPECT_EQ(CommunicationsNombre(), 1u);
    // An empty set does nothing at all; a set gives back what was not found.
    essai::Journal journal;
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    CommunicationsSupprimerDuTableau(ensemble);
    EXPECT_EQ(journal.Texte(), "");
    // 3 is MARTIN's communication, the only one left, and 99 is no record. The first is deleted
    // and leaves the set, so 99 remains at index 1, where sets begin.
    LongSetAjouter(3, ensemble);
    LongSetAjouter(99, ensemble);
    CommunicationsSupprimerDuTableau(ensemble);
    ASSERT_EQ(ensemble.Nombre, 1u);
    EXPECT_EQ(ensemble[1], 99u);
    EXPECT_EQ(CommunicationsNombre(), 0u);
    LongSetLiberer(ensemble);
}

TEST_F(Communications_, CreeeDepuisUnSMS) {
    ASSERT_TRUE(CreerSMSType("Absence", 1, 0, "t"));
    // The pupil and the template are both taken from the cursors: the template just created is
    // still the current one.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    ASSERT_TRUE(CommunicationCreerDepuisSMS("MADAME DURAND-LEFEBVRE MARIE"));
    EXPECT_EQ(CommunicationCourante().Nom.Texte(), "MADAME DURAND-LEFEBV") << "cut to 20";
    EXPECT_EQ(CommunicationCourante().Eleve, eleve);
    EXPECT_EQ(CommunicationCourante().SMSType, NumeroCourant(UniteSMSTypes()));
    EXPECT_EQ(CommunicationCourante().Drapeau, 0);
    EXPECT_EQ(CommunicationCourante().ActionSuivi, 0u) << "no follow-up actions in this base";
    // The same call now finds a follow-up action for SMS, so the second communication carries it
    // where the first had 0.
    ActionsDeSuiviCreerParDefaut();
    ASSERT_NE(ActionDeSuiviSMS(), 0u);
    ASSERT_TRUE(CommunicationCreerDepuisSMS("Mme DURAND"));
    EXPECT_EQ(CommunicationCourante().ActionSuivi, ActionDeSuiviSMS());
}

// An SMS to guardians 1 and 2 about a sanction in a pupil file: two communications named after
// each guardian, each attached to the file; a sanction in no file gets communications but no
// element; recipients above 2 are left out.
TEST_F(Communications_, SMSAuxResponsablesRattacheAuxDossiers) {
    ASSERT_TRUE(CreerSMSType("Sanction", 1, 0, "t"));
    const uint32_t sms = NumeroCourant(UniteSMSTypes());
    Responsables famille;
    ResponsablesInitialiserEnregistrement(famille);
    famille.R[0].Nom.Affecter("DURAND");
    // This first name alone is 22 characters long, so the guardian's full name has to be cut to
    // fit a communication's 20.
    famille.R[0].Prenoms.Affecter("Paul-Alexandre-Edouard");
    famille.R[1].Nom.Affecter("LEFEBVRE");
    famille.R[1].Prenoms.Affecter("Marie");
    ASSERT_TRUE(CreerResponsables(famille));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DURAND");
    e.Prenom.Affecter("Lucas");
    // The pupil refers to his guardians by record number, so their record has to be created before
    // him.
    e.Responsables = NumeroCourant(UniteResponsables());
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t lucas = NumeroCourant(UniteEleves());
    NaturesSanctionCreerParDefaut();
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Libelle.Affecter("Violence");
    o.OuvreDossier = 1;
    ASSERT_TRUE(ObjetDossierCreer(o));
    Sanction s;
    SanctionVider(s);
    s.Eleve = lucas;
    s.Nature = 1;
    s.ObjetDossier = NumeroCourant(UniteObjetsDossier());
    s.Date = EncoderDate(2026, 9, 2);
    ASSERT_TRUE(SanctionCreerDansDossier(s, s.ObjetDossier));
    LongSet sanctions, destinataires, communications, elements;
    for (LongSet* l : {&sanctions, &destinataires, &communications, &elements}) LongSetInitialiser(*l);
    LongSetAjouter(NumeroCourant(UniteSanctions()), sanctions);
    // Added at the end to keep their order: the checks below expect the first communication to be
    // guardian 1's and the second guardian 2's. Recipient 3 is the one to be left out.
    LongSetAjouterEnFin(1, destinataires);
    LongSetAjouterEnFin(2, destinataires);
    LongSetAjouterEnFin(3, destinataires);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), lucas));
    std::vector<std::string> noms;
    {
        // The saved position puts the guardians' cursor back at the end of the block, so reading
        // the expected names does not disturb the call under test.
        TPositionSauvee p(UniteResponsables().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), e.Responsables));
        for (uint32_t rang : {1u, 2u}) {
            std::string nom;
            LireNomResponsableEleveCourant(rang, nom);
            noms.push_back(nom.substr(0, 20));
        }
    }
    // One sanction and two accepted recipients give two communications, and one file element for
    // each.
    CommunicationsCreerPourSanctionsSMS(sms, communications, destinataires, elements, sanctions);
    ASSERT_EQ(communications.Nombre, 2u);
    EXPECT_EQ(elements.Nombre, 2u);
    for (uint32_t i = 1; i <= 2; ++i) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteCommunications().Table(), communications[i]));
        EXPECT_EQ(CommunicationCourante().Nom.Texte(), noms[i - 1]);
        EXPECT_EQ(CommunicationCourante().SMSType, sms);
        EXPECT_EQ(ElementsDossierCompterDe(kElementCommunication, communications[i]), 1u);
    }
    // Punishments in no file: no communication at all.
    LongSet punitions;
    LongSetInitialiser(punitions);
    LongSetAjouter(1, punitions);
    // The set still holds the two communications of the previous call, so a count of 2 afterwards
    // means that nothing was added.
    CommunicationsCreerPourPunitionsSMS(sms, communications, destinataires, elements, punitions);
    EXPECT_EQ(communications.Nombre, 2u);
    for (LongSet* l : {&sanctions, &destinataires, &communications, &elements, &punitions}) LongSetLiberer(*l);
}

// A letter sent about a pupil becomes one communication of his, dated as the letter, of the letters'
// contact type, naming the guardian written to; a letter to anyone else, a kind byte no writer
// gives, and a letter made into a communication already give none.
TEST_F(Communications_, CommunicationDepuisUnCourrier) {
    ActionsDeSuiviCreerParDefaut();
    ASSERT_NE(ActionDeSuiviCourrier(), 0u);
    const double date = EncoderDate(2026, 10, 5) + 14.5 / 24;
    // Letters differ only by kind and recipient. They share the date and a title longer than 20
    // characters, which shows the cut in the communication's name.
    const auto envoyer = [&](uint8_t genre, uint32_t destinataire) {
        CourrierEnvoye r;
        CourrierEnvoyeInitialiser(r);
        r.Genre = genre;
        r.Destinataire = destinataire;
        r.Date = date;
        r.Titre.Affecter("Monsieur DURAND-LEFEBVRE Jean-Pierre");
        EXPECT_TRUE(AjouterCourrierEnvoye(r));
        return NumeroCourant(UniteCourriersEnvoyes());
    };
    const uint32_t lettre = envoyer(kCourrierEleve, eleve);
    // The creation takes no argument: it reads the letter under the cursor.
    ASSERT_TRUE(StockageAllerAuRecord(UniteCourriersEnvoyes().Table(), lettre));
    ASSERT_TRUE(CreerCommunicationDepuisCourrier());
    // A copy is kept because the current communication changes whenever the cursor moves.
    const Communication c = CommunicationCourante();
    EXPECT_EQ(c.Eleve, eleve);
    EXPECT_EQ(c.Date, date);
    EXPECT_EQ(c.ActionSuivi, ActionDeSuiviCourrier());
    EXPECT_EQ(c.CourrierEnvoye, lettre);
    EXPECT_EQ(c.Nom.Texte(), "Monsieur DURAND-LEFE");
    EXPECT_EQ(c.Texte.Texte(), "");
    EXPECT_EQ(CommunicationDuCourrier(lettre), NumeroCourant(UniteCommunications()));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    // With true, only communications that carry a letter are counted, and this one does.
    EXPECT_EQ(EleveCompterCommunications(true), 1u);

    struct Cas {
        const char* quoi;
        uint8_t genre;
        bool dejaFaite;
    };
    // The first case relies on the communication made above from the same letter. The last differs
    // from a valid kind by its high bit alone, so the whole byte has to be compared.
    for (const Cas& k : {Cas{"the same letter again", kCourrierEleve, true}, Cas{"a teacher's letter", kCourrierProfesseur, false},
                         Cas{"a kind byte with its high bit", uint8_t(0x80 | kCourrierEleve), false}}) {
        // The new letters are addressed to a number that is a real pupil's, so only their kind can
        // make them refused.
        const uint32_t n = k.dejaFaite ? lettre : envoyer(k.genre, eleve);
        const uint32_t avant = CommunicationsNombre();
        ASSERT_TRUE(StockageAllerAuRecord(UniteCourriersEnvoyes().Table(), n));
        EXPECT_FALSE(CreerCommunicationDepuisCourrier()) << k.quoi;
        EXPECT_EQ(CommunicationsNombre(), avant) << k.quoi;
    }
}

} // namespace
