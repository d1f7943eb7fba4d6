// The SMS sent: the record byte for byte in each of its three layouts, the identifier unique
// whatever the case, and what a deleted pupil, teacher or template does to its SMS.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlSMSType.h"

using namespace tvl;

namespace {

using essai::Disque;

// Runs every test on a freshly prepared base, with the tables defined and VersionFichierLu at
// 9.0.1.6. That version is a global the load depends on, and one test lowers it. TearDown sets it
// back before giving up the base, because a failing ASSERT can leave that test while an older
// version is still in place.
class SMSEnvoyes_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
    static void Placer(std::vector<uint8_t>& d, size_t a, double v) { std::memcpy(d.data() + a, &v, 8); }
};

// Both values go into the disk images as raw 8-byte doubles and are compared with EXPECT_EQ. That
// holds even for 0.07, which has no exact binary form, because its bytes are copied and never
// recomputed.
constexpr double kDate = 46001.5, kCout = 0.07;

// One SMS to the teacher (ident 7) from the template (ident 3), in the layout of each version: where
// its fields lie, and the kind the oldest one lacks.
struct Disposition {
    const char* Nom;
    VersionFichier Version;
    // Taille is the size of the whole record, the others are byte offsets in it. Genre 0 means "no
    // kind stored", which is free to use since offset 0 belongs to the ident.
    size_t Taille, Genre, Destinataire, Modele, Texte, Nom_, Telephone, Statut, Libelle, Cout;
};
// The gap from Nom_ to Telephone is the room for the name: 248 - 201 and 252 - 205 give 47 bytes,
// enough for 46 characters, while 247 - 205 gives 42, enough for 41. The current layout must stay
// third, because the expected output is built from kDispositions[2].
constexpr Disposition kDispositions[] = {
    {"before 7", {6, 0, 5, 0}, 392, 0, 32, 36, 40, 201, 248, 272, 276, 384},
    {"7 to 9", {8, 0, 2, 0}, 384, 32, 36, 40, 44, 205, 247, 268, 272, 376},
    {"current", {9, 0, 1, 6}, 392, 32, 36, 40, 44, 205, 252, 276, 280, 384},
};

// Builds one record in the layout p, with the recipient and the template given as idents, as they
// are on disk. The name goes in before the telephone: in the 7 to 9 layout 46 characters starting
// at 205 run past 247, and the number must have the last word there.
std::vector<uint8_t> DisqueSMS(const Disposition& p, uint32_t ident, const std::string& nom, uint32_t eleveOuProf,
                               uint32_t modele) {
    std::vector<uint8_t> d = Disque(p.Taille)
                                 .U32(0, ident)
                                 .Chaine(4, "061231235959001")
                                 .U32(p.Destinataire, eleveOuProf)
                                 .U32(p.Modele, modele)
                                 .Chaine(p.Texte, "Absence de votre enfant ce matin")
                                 .Chaine(p.Nom_, nom)
                                 .Chaine(p.Telephone, "0612345678")
                                 .U32(p.Statut, 0xFFFFFFF6u)  // -10, an error of the service
                                 .Chaine(p.Libelle, "Numero inconnu");
    // Without a kind byte the image says nothing about who the recipient is, so the load has to
    // supply the kind itself; the test expects kSMSEleve.
    if (p.Genre) d[p.Genre] = kSMSProfesseur;
    std::memcpy(d.data() + 24, &kDate, 8);
    std::memcpy(d.data() + p.Cout, &kCout, 8);
    return d;
}

// Loads one record per layout, checks its fields in memory, then saves it and compares the bytes.
// On disk the recipient and the template are idents, in memory they are record numbers, so both
// directions of that conversion are exercised.
TEST_F(SMSEnvoyes_, TroisDispositionsLuesEtLaCouranteEcrite) {
    // With PREMIER created before him, DUPONT is not the first teacher, whereas DURAND is the
    // first pupil. A recipient looked up in the wrong table therefore does not give the expected
    // number.
    ASSERT_TRUE(CreerProfesseur("PREMIER", ""));
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t professeur = NumeroCourant(UniteProfesseurs());
    const uint32_t identProfesseur = ProfesseurCourant().Ident;
    ASSERT_TRUE(CreerEleve("DURAND", "Lea", 0, 38000));
    const uint32_t eleve = NumeroCourant(UniteEleves());
    const uint32_t identEleve = EleveCourant().Ident;
    ASSERT_TRUE(CreerSMSType("Convocation", 2, 1, "Venez"));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    const uint32_t identModele = SMSTypeCourant().Ident;
    const std::string nom46(46, 'N');
    for (const Disposition& p : kDispositions) {
        SCOPED_TRACE(p.Nom);
        // The same ident 42 and the same PNSMID come back at each turn, and the saved bytes are
        // compared with a single record, so nothing may remain from the layout before.
        SupprimerTousSMSEnvoyes();
        VersionFichierLu = p.Version;
        const bool avant7 = p.Genre == 0;
        // Before 7 the recipient's ident is looked up among the pupils; from 7 on, the kind byte
        // sends it to the teachers.
        const uint32_t personne = avant7 ? identEleve : identProfesseur;
        std::vector<uint8_t> lu = DisqueSMS(p, 42, nom46, personne, identModele);
        if (!avant7) lu[20] = lu[33] = 0x5A;  // fillers are not read
        FluxBaseMemoire flux(lu);
        SMSEnvoyesCharger(flux, 1);
        ASSERT_TRUE(SMSEnvoyesTrouverParIdent(42));
        const SMSEnvoye r = SMSEnvoyeCourant();
        EXPECT_EQ(r.PNSMID.Texte(), "061231235959001");
        EXPECT_EQ(r.DateEnvoi, kDate);
        EXPECT_EQ(r.GenreDestinataire, avant7 ? kSMSEleve : kSMSProfesseur);
        EXPECT_EQ(r.Destinataire, avant7 ? eleve : professeur);
        EXPECT_EQ(r.SMSType, modele);
        EXPECT_EQ(r.Texte.Texte(), "Absence de votre enfant ce matin");
        // the 7-9 name has room for 41 characters only, the number right after
        EXPECT_EQ(r.NomDestinataire.Texte(), p.Taille == 384 ? nom46.substr(0, 41) : nom46);
        EXPECT_EQ(r.Telephone.Texte(), "0612345678");
        EXPECT_EQ(r.Statut, -10);
        EXPECT_EQ(r.LibelleStatut.Texte(), "Numero inconnu");
        EXPECT_EQ(r.Cout, kCout);

        VersionFichierLu = {9, 0, 1, 6};
        FluxBaseMemoire sortie;
        SMSEnvoyesEnregistrer(sortie, nullptr);
        Disposition courante = kDispositions[2];
        // The save has one layout whatever was read. The name expected is the one held in memory,
        // so a name cut to 41 characters on reading stays cut when written.
        std::vector<uint8_t> attendu = DisqueSMS(courante, 42, r.NomDestinataire.Texte(), avant7 ? identEleve : identProfesseur, identModele);
        // DisqueSMS writes the teacher's kind, so the byte is corrected for the record that was
        // given the pupil's kind on loading.
        if (avant7) attendu[32] = kSMSEleve;
        EXPECT_EQ(sortie.Octets(), attendu);
    }
    EXPECT_EQ(SMSEnvoyesTailleDisque(3), 3u * 392);
}

TEST_F(SMSEnvoyes_, IdentifiantUniqueEtCompteurRendu) {
    ASSERT_TRUE(CreerSMSEnvoye("261231100000001", kSMSResponsable, 0, "0612345678", "M. MARTIN Paul", "Bonjour", 0, kDate));
    const uint32_t ident = SMSEnvoyeCourant().Ident;
    EXPECT_EQ(SMSEnvoyeCourant().Statut, kStatutSMSEnvoye);
    // The PNSMID alone decides the refusal: the telephone and the name differ from those of the
    // first SMS.
    EXPECT_FALSE(CreerSMSEnvoye("261231100000001", kSMSResponsable, 0, "0698765432", "M. DURAND", "Bonjour", 0, kDate));
    EXPECT_EQ(SMSEnvoyesNombre(), 1u);
    ASSERT_TRUE(CreerSMSEnvoye("261231100000002", kSMSResponsable, 0, "0698765432", "M. DURAND", std::string(200, 'x'), 0, kDate));
    EXPECT_EQ(SMSEnvoyeCourant().Ident, ident + 1) << "the refused creation gave its ident back";
    // A text of 200 characters is not refused, it is cut to 160 when the SMS is created.
    EXPECT_EQ(LireTexteSMSEnvoyeCourant(), std::string(160, 'x'));
    EXPECT_TRUE(SMSEnvoyesTrouverParPNSMID("261231100000001"));
    EXPECT_EQ(SMSEnvoyeCourant().Ident, ident);
    // The status change applies to the current SMS, here the first one, found again just above by
    // its PNSMID. The label is cut as well, from 120 characters to 100.
    ASSERT_TRUE(ModifierStatutSMSEnvoye(0, std::string(120, 'r'), 0.05));
    EXPECT_EQ(SMSEnvoyeCourant().LibelleStatut.Texte(), std::string(100, 'r'));
    EXPECT_EQ(SMSEnvoyeCourant().Cout, 0.05);
}

// Four SMS are made: two to Lea, one to Hugo, one to Anne. Deleting Lea leaves 2, deleting Anne
// leaves 1. Lea and Anne are each the first created in their own table, so a deletion that went by
// number without looking at the kind could take the other's SMS.
TEST_F(SMSEnvoyes_, SuppressionsDesPersonnesEtDesModeles) {
    ASSERT_TRUE(CreerEleve("DURAND", "Lea", 0, 38000));
    const uint32_t lea = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerEleve("MOREL", "Hugo", 0, 38000));
    const uint32_t hugo = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t anne = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(CreerSMSType("Rappel", 1, 0, "Rappel"));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    ASSERT_TRUE(CreerSMSEnvoye("261231100000001", kSMSEleve, lea, "0611111111", "Mme DURAND", "a", modele, kDate));
    ASSERT_TRUE(CreerSMSEnvoye("261231100000002", kSMSEleve, hugo, "0622222222", "M. MOREL", "b", modele, kDate));
    ASSERT_TRUE(CreerSMSEnvoye("261231100000003", kSMSEleve, lea, "0633333333", "M. DURAND", "c", 0, kDate));
    ASSERT_TRUE(CreerSMSEnvoye("261231100000004", kSMSProfesseur, anne, "0644444444", "Mme DUPONT", "d", 0, kDate));

    // The walk goes through the SMS of the current pupil, and the creations above left Hugo
    // current.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), lea));
    std::vector<std::string> vus;
    EleveParcourirSMSEnvoyes(
        [](void* p) {
            // During the walk the SMS visited is the current one; p is only the caller's own
            // pointer handed through. Returning 0 lets the walk go on, as the two numbers
            // collected show.
            static_cast<std::vector<std::string>*>(p)->push_back(SMSEnvoyeCourant().Telephone.Texte());
            return 0;
        },
        &vus);
    EXPECT_EQ(vus, (std::vector<std::string>{"0611111111", "0633333333"}));

    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), lea));
    SupprimerEleve();
    EXPECT_EQ(SMSEnvoyesNombre(), 2u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), anne));
    SupprimerProfesseur();
    EXPECT_EQ(SMSEnvoyesNombre(), 1u);

    ASSERT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), modele));
    SupprimerSMSType();
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("261231100000002"));
    EXPECT_EQ(SMSEnvoyeCourant().SMSType, 0u) << "the SMS stays, without its template";
    EXPECT_EQ(SMSEnvoyeCourant().Destinataire, hugo);
}

// The insertion fields of a template take the recipient's values from the recipients' tables.
TEST_F(SMSEnvoyes_, ChampsDesModelesRemplis) {
    ASSERT_TRUE(CreerEleve("DURAND", "Lucas", 0, 38000));
    const uint32_t eleve = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t professeur = NumeroCourant(UniteProfesseurs());
    std::string r;
    // A field is its name between the bytes AB and BB. A pupil's field gives the first name here,
    // the teacher's field below gives the surname. The literals are cut around the names because a
    // hex escape swallows any hex digit that follows it.
    RemplacerChampSMSType("Bonjour, \xAB" + std::string(kChampsSMSType[SmsEleve]) + "\xBB est absent", SmsEleve, eleve, r);
    EXPECT_EQ(r, "Bonjour, Lucas est absent");
    RemplacerChampSMSType("\xAB" + std::string(kChampsSMSType[SmsProfesseur]) + "\xBB", SmsProfesseur, professeur, r);
    EXPECT_EQ(r, "DUPONT");
    const std::string modele = "\xAB" + std::string(kChampsSMSType[SmsEleve]) + "\xBB";
    // Record 9999 does not exist, so the text comes back with its field intact and not with a hole
    // in the sentence.
    RemplacerChampSMSType(modele, SmsEleve, 9999, r);
    EXPECT_EQ(r, modele) << "no such pupil: the field stays";
}

} // namespace
