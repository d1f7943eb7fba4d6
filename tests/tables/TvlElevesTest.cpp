// The pupils table: its three current layouts byte for byte, the older layouts of each family, the
// loading modes and the copy of the single-file base that keeps the pupils' access.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "UtilisateursEssai.h"
#include "foundation/Codage.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/NotesPourDonnees.h"

using namespace tvl;

namespace {

// Each test starts from an empty pupils table beside nine in-memory neighbour tables and two real
// labels. Complet() builds one pupil in memory and BaseComplete() spells out the disk bytes
// expected for it, so a test can compare a save with the bytes, or alter bytes and load them. In
// memory a reference is a record number, on disk it is an ident. Ecrire() and Charger() go through
// streams, while LireTable() calls one per-table decoder directly. The neighbours, the version
// read and the transfer mode are globals, so TearDown puts them back.
class Eleves : public ::testing::Test {
protected:
    // Tests replace FormatCompact in this hook, once with a lambda that holds a local by
    // reference, so the replacement must not outlive the test that made it.
    essai::GardeCrochet<FichierBasePourEleves> fichier_{FichierBaseEleves};
    void SetUp() override {
        essai::PreparerBase();
        // The neighbours are copied before Installer changes them below; copied later, the test
        // tables themselves would be put back in TearDown.
        for (TableVoisine* t : Voisines()) gardees.push_back(*t);
        UniteEleves().DefinirTable();
        UniteEnumerations().DefinirTable();
        lieux.Installer(LieuxEleves, ".LIE");
        pays.Installer(PaysEleves, ".PAY");
        mefs.Installer(MefEleves, ".MEF");
        etabs.Installer(EtablissementsEleves, ".ETA");
        regimes.Installer(RegimesEleves, ".RGM");
        resps.Installer(ResponsablesEleves, ".REP");
        examens.Installer(ExamensEleves, ".EXA");
        entreprises.Installer(EntreprisesEleves, ".ETR");
        maitres.Installer(MaitresStageEleves, ".MDS");
        for (auto* t : {&lieux, &pays, &mefs, &etabs, &regimes, &resps, &examens, &entreprises, &maitres}) {
            // Two rows give each neighbour the idents 1001 and 1002, so a test can tell record 1
            // from record 2, and any other ident has no record.
            t->Ajouter("a");
            t->Ajouter("b");
        }
        // Label idents 1 (kind 3, a status) and 2 (kind 1).
        ASSERT_TRUE(CreerEnumeration("Externe", 3));
        // The record number is kept, not the ident, because that is what Eleve::Statut holds in
        // memory.
        statut = StockageNumeroRecordCourant(UniteEnumerations().Table());
        ASSERT_TRUE(CreerEnumeration("Option", 1));
        libelle = StockageNumeroRecordCourant(UniteEnumerations().Table());
    }
    void TearDown() override {
        // Copies are matched to neighbours by position alone, so Voisines() must return the same
        // order here as in SetUp.
        for (size_t i = 0; i < gardees.size(); ++i) *Voisines()[i] = gardees[i];
        // A load that throws during the merge test skips that test's own reset, so the mode is
        // cleared here too.
        ModeTransfert = false;
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    // Turns a label's record number into the ident that the disk bytes carry. It has to move the
    // enumerations' current record to read it, hence the position saved first.
    static uint32_t IdentEnum(uint32_t n) {
        TPositionSauvee p(UniteEnumerations().Table());
        StockageAllerAuRecord(UniteEnumerations().Table(), n);
        return EnumerationCourante().Ident;
    }
    // A pupil with every field set; references are record number 2 of each neighbour (ident 1002).
    Eleve Complet(uint32_t ident = 7) const {
        Eleve r;
        ElevesInitialiserEnregistrement(r);
        r.Ident = ident;
        r.Nom.Affecter("DUPONT");
        r.Prenom.Affecter("Jean");
        // Its 22 characters fit the full layout but not the compact one, which holds 13 and reads
        // back "Pierre-Alexan".
        r.Prenom2.Affecter("Pierre-Alexandre-Marie");
        r.Prenom3.Affecter("Louis");
        r.NumeroNational.Affecter("1234567890ABC");
        r.DateNaissance = 40000;
        r.LieuNaissance = r.Nationalite = r.Pays = 2;
        r.Sexe = 1;
        for (int i = 0; i < 4; ++i) r.Adresse[i].Affecter("rue " + std::to_string(i));
        r.CodePostal.Affecter("75001");
        r.Ville.Affecter("Paris");
        r.Email.Affecter("j@d.fr");
        r.Portable.Affecter("0600000000");
        r.SmsAutorise = r.EmailAutorise = 1;
        // The two years differ only in their fourth value, 1 here and 0 below, so bytes 428 and
        // 444 would show the two blocks swapped.
        r.AnneePrecedente = {2, 2, 2, 1, {}};
        r.AnneeCourante = {2, 2, 2, 0, {}};
        r.DateEntree = 45000;
        r.DateSortie = 45100;
        r.Statut = statut;
        r.ClassePrecedente = 0;
        r.DernierEtablissement = 2;
        r.Responsables = 2;
        r.Libelles[0] = libelle;
        r.Libelles[1] = 0;
        r.Orphelin = 1;
        r.PupilleNation = 1;
        r.NumeroGEP = 4242;
        // ExportTerminale 1 and Extrait 0 are the opposite of what a load gives when the layout
        // lacks them, so a lost flag shows up in the comparison.
        r.ExportTerminale = 1;
        r.Extrait = 0;
        r.Appel = 1;
        r.Historique = 0;
        r.ExamenScolaire = 2;
        r.DrapeauExamen = 1;
        r.NiveauASSR = 3;
        r.CodeGEP.Affecter("AB");
        r.NiveauB2I = 2;
        // The coded texts are cut to the width of their disk fields, 36 characters for a login and
        // 16 for the password.
        r.LoginInternet.Affecter(TLogin::Coder("jdupont", "").substr(0, 36));
        r.MotDePasse.Affecter(TMotDePasse::Coder("secret", "").substr(0, 16));
        r.MotDePasseCache = 1;
        r.Entreprise = 2;
        r.MaitreStage = 2;
        r.LoginENT.Affecter(TLogin::Coder("jean.dupont", "").substr(0, 36));
        r.Repas[0] = 1;
        r.Repas[4] = 3;
        r.Secourisme = 1;
        return r;
    }
    // The single-file bytes of Complet(), written by hand; the credentials at their carried place.
    essai::Octets BaseComplete(const Eleve& r) const {
        essai::Octets o(624);
        // A text takes one length byte plus its capacity: the name has 25 characters and fills 4
        // to 29, so the first name starts at 30. The ident is the constant 7 whatever r.Ident
        // says; tests that need another one overwrite offset 0.
        o.U32(0, 7).Texte(4, "DUPONT").Texte(30, "Jean").Texte(56, "Pierre-Alexandre-Marie").Texte(82, "Louis");
        o.Texte(108, "1234567890ABC").Double(128, 40000).U32(136, 1002).U32(140, 1002).U8(144, 1);
        // An address line takes 33 bytes, its length byte included, so the four lines end at 152 +
        // 4 * 33 = 284, where the postcode starts.
        for (int i = 0; i < 4; ++i) o.Texte(152 + 33 * i, "rue " + std::to_string(i));
        o.Texte(284, "75001").Texte(295, "Paris").U32(328, 1002).Texte(332, "j@d.fr").Texte(393, "0600000000");
        o.U8(414, 1).U8(415, 1).U32(416, 1002).U32(420, 1002).U32(424, 1002).U8(428, 1);
        o.U32(432, 1002).U32(436, 1002).U32(440, 1002).U8(444, 0).Double(448, 45000).Double(456, 45100);
        // The status and the labels point to the real enumerations table, so their idents come
        // from IdentEnum and not from the 1001 and 1002 of the neighbours.
        o.U32(464, IdentEnum(statut)).U32(468, 0).U32(472, 1002).U32(476, 1002).U32(480, IdentEnum(libelle)).U32(484, 0);
        o.U8(488, 1).U8(489, 1).U32(492, 4242).U8(496, 1).U8(497, 0).U8(498, 1).U8(499, 0).U32(500, 1002).U8(504, 1);
        o.U8(505, 3).Texte(506, "AB").U8(515, 2);
        // The credentials are stored without a length byte and follow each other directly: 516 +
        // 36 = 552 for the password, then 552 + 16 = 568 for the flag.
        Brut(o, 516, r.LoginInternet.Caracteres, 36);
        Brut(o, 552, r.MotDePasse.Caracteres, 16);
        // The two references follow the one-byte flag with no alignment, at 569 and 573. The
        // per-table file aligns them at 572 and 576.
        o.U8(568, 1).U32(569, 1002).U32(573, 1002);
        Brut(o, 577, r.LoginENT.Caracteres, 36);
        // Meals are one byte per entry, so Repas[0] is at 613 and Repas[4] at 617; the first-aid
        // flag is the last byte of the record.
        o.U8(613, 1).U8(617, 3).U8(623, 1);
        return o;
    }
    // Copies exactly n bytes with no length byte in front, unlike Texte.
    static void Brut(essai::Octets& o, size_t p, const void* s, size_t n) {
        for (size_t i = 0; i < n; ++i) o.U8(p + i, static_cast<const uint8_t*>(s)[i]);
    }
    // The insert works on the current record, so the pupil is first copied over it. A failed
    // ASSERT leaves only this helper and the calling test goes on.
    static void Ajouter(const Eleve& r) {
        std::memcpy(&EleveCourant(), &r, sizeof r);
        StockageAjouterRecord(UniteEleves().Table());
        ASSERT_EQ(StockageStatut, 1);
    }
    static std::vector<uint8_t> Ecrire() {
        FluxBaseMemoire flux;
        ElevesEnregistrer(flux, nullptr);
        return flux.Octets();
    }
    // ElevesCharger takes no version, so it is set in the global first. If the load throws, the
    // reset on the last line is not reached, and the caller or TearDown must do it.
    static void Charger(VersionFichier v, const std::vector<uint8_t>& octets, uint32_t nombre = 1) {
        VersionFichierLu = v;
        FluxBaseMemoire flux(octets);
        ElevesCharger(flux, nombre);
        VersionFichierLu = VersionFichier{};
    }
    // Returns a copy, so the pupil stays valid after the table is defined again or the current
    // record moves.
    static Eleve Premier() {
        EXPECT_TRUE(StockageAllerAuPremier(UniteEleves().Table(), 1));
        return EleveCourant();
    }
    // Decodes a per-table record through the layout of that size read since that version.
    static Eleve LireTable(uint16_t depuis, const essai::Octets& o) {
        Eleve r;
        ElevesInitialiserEnregistrement(r);
        // Size alone does not name a layout, so the major version from which it applies must match
        // as well.
        for (const DispositionDisque& d : UniteEleves().Description().Dispositions)
            if (d.Depuis.Majeure == depuis && d.Taille == o.Vecteur().size()) {
                // The decoder is called directly and has no parameter for the operation, so the
                // global is set by hand before the call.
                OperationDecodee = kOperationCreation;
                d.Decoder(o.Donnees(), &r, UniteEleves().Description());
                return r;
            }
        // FAIL and ASSERT need a function returning void, so the failure is recorded here and a
        // default pupil is returned.
        ADD_FAILURE() << "no layout";
        return r;
    }
    static void AttendreMemes(const Eleve& a, const Eleve& b) {
        // Compares raw memory from Ident to the end of the struct, which leaves the file key out.
        // The length is right only while Ident sits 4 bytes from the start; a field added before
        // it would make the comparison run past the end.
        EXPECT_EQ(0, std::memcmp(&a.Ident, &b.Ident, sizeof(Eleve) - 4));
    }

    static std::vector<TableVoisine*> Voisines() {
        return {&LieuxEleves, &PaysEleves, &MefEleves, &EtablissementsEleves, &RegimesEleves, &ResponsablesEleves,
                &ExamensEleves, &EntreprisesEleves, &MaitresStageEleves};
    }

    // The neighbour hooks refer to these tables during a test; members are destroyed after
    // TearDown, which has by then put the old hooks back.
    essai::TableMemoire lieux, pays, mefs, etabs, regimes, resps, examens, entreprises, maitres;
    std::vector<TableVoisine> gardees;
    // Record numbers in the enumerations table; pass them through IdentEnum before writing them as
    // disk bytes.
    uint32_t statut = 0, libelle = 0;
};

TEST_F(Eleves, FichierDeBaseOctetParOctet) {
    const Eleve r = Complet();
    Ajouter(r);
    const std::vector<uint8_t> octets = Ecrire();
    const essai::Octets attendu = BaseComplete(r);
    ASSERT_EQ(octets.size(), 624u);
    // Byte by byte, so that a failure names the first wrong offset.
    for (size_t i = 0; i < 624; ++i) ASSERT_EQ(octets[i], attendu.Vecteur()[i]) << "offset " << i;
    EXPECT_EQ(ElevesTailleDisque(10), 6240u);

    // Read back: every field, the logins and password of the copy included.
    UniteEleves().DefinirTable();
    Charger({9, 0, 1, 6}, octets);
    Eleve lu = Premier();
    lu.CleFichier = 0;
    AttendreMemes(lu, r);
}

// A single-file base written without the carried bytes (all zero) leaves the defaults.
TEST_F(Eleves, FichierDeBaseSansIdentifiantsGardeLesDefauts) {
    essai::Octets o = BaseComplete(Complet());
    // Clears the logins, the password, its flag, both references and the meals. Byte 623 is
    // outside the range, which is why Secourisme still reads 1 below.
    for (size_t i = 516; i < 620; ++i) o.U8(i, 0);
    Charger({9, 0, 1, 6}, o.Vecteur());
    const Eleve lu = Premier();
    EXPECT_EQ(TCustomCodage::Decoder(lu.LoginInternet.Texte()), "");
    // An all-zero password is replaced by the default one, while the two logins stay empty.
    EXPECT_EQ(TCustomCodage::Decoder(lu.MotDePasse.Texte()), MotDePasseParDefaut());
    EXPECT_EQ(TCustomCodage::Decoder(lu.LoginENT.Texte()), "");
    EXPECT_EQ(lu.Entreprise, 0u);
    EXPECT_EQ(lu.MaitreStage, 0u);
    EXPECT_EQ(lu.Repas[4], 0);
    EXPECT_EQ(lu.MotDePasseCache, 0);
    EXPECT_EQ(lu.Secourisme, 1);
}

TEST_F(Eleves, FormatCompactOctetParOctet) {
    bool compact = true;
    FichierBaseEleves.FormatCompact = [&] { return compact; };
    EXPECT_EQ(ElevesTailleDisque(10), 4720u);
    Eleve r = Complet();
    Ajouter(r);
    const std::vector<uint8_t> octets = Ecrire();
    ASSERT_EQ(octets.size(), 472u);
    essai::Octets a(472);
    // The second and third names take 14 bytes each here instead of 26, which puts the national
    // number at 84 instead of 108.
    a.U32(0, 7).Texte(4, "DUPONT").Texte(30, "Jean").Texte(56, "Pierre-Alexan").Texte(70, "Louis");
    a.Texte(84, "1234567890ABC").Double(104, 40000).U32(112, 1002).U32(116, 1002).U8(120, 1);
    for (int i = 0; i < 4; ++i) a.Texte(128 + 33 * i, "rue " + std::to_string(i));
    a.Texte(260, "75001").Texte(271, "Paris").U32(304, 1002).Texte(308, "j@d.fr").Texte(369, "0600000000");
    a.U8(390, 1).U8(391, 1).U32(392, 1002).U32(396, 1002).U32(400, 1002).U8(404, 1);
    a.U32(408, 1002).U32(412, 1002).U32(416, 1002).Double(424, 45000).Double(432, 45100).U32(440, 1002);
    a.U8(444, 1).U8(445, 0).U32(448, 1002).U8(452, 1).U8(453, 3).Texte(454, "AB").U8(463, 2).U8(464, 1);
    for (size_t i = 0; i < 472; ++i) ASSERT_EQ(octets[i], a.Vecteur()[i]) << "offset " << i;

    // Read back: what the compact layout lacks is lost, the rest kept.
    UniteEleves().DefinirTable();
    Charger({9, 0, 1, 6}, octets);
    const Eleve lu = Premier();
    EXPECT_EQ(lu.Prenom2.Texte(), "Pierre-Alexan");
    EXPECT_EQ(lu.Responsables, 0u);
    EXPECT_EQ(lu.Statut, 0u);
    EXPECT_EQ(lu.Libelles[0], 0u);
    EXPECT_EQ(lu.NumeroGEP, 0);
    EXPECT_EQ(lu.DateSortie, 45100);
    EXPECT_EQ(lu.DernierEtablissement, 2u);
    // The pupil was saved with Extrait 0; the compact layout has no byte for it, so the load gives
    // the default 1.
    EXPECT_EQ(lu.Extrait, 1);
    EXPECT_EQ(lu.Secourisme, 1);
    EXPECT_EQ(TCustomCodage::Decoder(lu.MotDePasse.Texte()), MotDePasseParDefaut());
}

TEST_F(Eleves, FichierParTableOctetParOctet) {
    const Eleve r = Complet();
    std::vector<uint8_t> disque(624);
    ElevesMemoireVersDisque(r, disque.data(), 0, kOperationModification);
    essai::Octets a = BaseComplete(r);
    // Differences with the single-file layout: flags, then credentials at their own places.
    a.U8(496, 1).U8(497, 0).U8(498, 0).U8(499, 0);
    // Stops before 623, because Secourisme is at the same place in both layouts.
    for (size_t i = 516; i < 623; ++i) a.U8(i, 0);
    Brut(a, 516, r.LoginInternet.Caracteres, 36);
    Brut(a, 552, r.MotDePasse.Caracteres, 16);
    a.U8(568, 1).U32(572, 1002).U32(576, 1002);
    Brut(a, 580, r.LoginENT.Caracteres, 36);
    a.U8(616, 1).U8(620, 3);
    for (size_t i = 0; i < 624; ++i) ASSERT_EQ(disque[i], a.Vecteur()[i]) << "offset " << i;

    Eleve lu;
    ElevesInitialiserEnregistrement(lu);
    ASSERT_TRUE(ElevesDisqueVersMemoire(disque.data(), lu, 33, kOperationCreation));
    EXPECT_EQ(lu.CleFichier, 33);
    EXPECT_EQ(lu.Extrait, 1);
    EXPECT_EQ(lu.ExportTerminale, 0);
    Eleve attendu = r;
    // The two flags that the file lacks come back as defaults, 1 and 0, where the pupil had 0 and
    // 1.
    attendu.Extrait = 1;
    attendu.ExportTerminale = 0;
    AttendreMemes(lu, attendu);
    // A deletion decodes nothing.
    Eleve vide{};
    ASSERT_TRUE(ElevesDisqueVersMemoire(disque.data(), vide, 1, kOperationSuppression));
    EXPECT_EQ(vide.Ident, 0u);
}

// Bad input: a status label of another kind reads 0, a length byte above the capacity is cut, a
// reference with no record is null.
TEST_F(Eleves, EntreesDefectueuses) {
    essai::Octets o = BaseComplete(Complet());
    // Three faults in one record: a label of kind 1 where a status of kind 3 belongs, a name
    // length of 200 for 25 characters, and a birthplace ident that no row has.
    o.U32(464, IdentEnum(libelle)).U8(4, 200).U32(136, 9999);
    Charger({9, 0, 1, 6}, o.Vecteur());
    const Eleve lu = Premier();
    EXPECT_EQ(lu.Statut, 0u);
    EXPECT_EQ(lu.Nom.Longueur, 25);
    EXPECT_EQ(lu.LieuNaissance, 0u);
}

TEST_F(Eleves, IdentiteEnDoubleRefuseeAuChargement) {
    essai::Octets a = BaseComplete(Complet()), b = BaseComplete(Complet(8));
    // Another ident and lower case do not make another pupil: name, first name and birth date
    // still match the first record. The 8 is written by hand because BaseComplete puts 7.
    b.Texte(4, "dupont").U32(0, 8);
    std::vector<uint8_t> octets = a.Vecteur();
    octets.insert(octets.end(), b.Vecteur().begin(), b.Vecteur().end());
    try {
        Charger({9, 0, 1, 6}, octets, 2);
        FAIL() << "the load must fail";
    } catch (const EChargementBase& e) {
        EXPECT_NE(std::string(e.what()).find("Table .ELE"), std::string::npos) << e.what();
    }
    VersionFichierLu = VersionFichier{};
    // Same name and first name, another birth date: two pupils.
    UniteEleves().DefinirTable();
    // Birth date 1 instead of 40000 is the only change in the identity, and it is enough for both
    // records to load.
    b.Double(128, 1);
    octets = a.Vecteur();
    octets.insert(octets.end(), b.Vecteur().begin(), b.Vecteur().end());
    Charger({9, 0, 1, 6}, octets, 2);
    EXPECT_EQ(ElevesCompter(), 2u);
}

TEST_F(Eleves, FusionEtAppariement) {
    Eleve a = Complet(7), b = Complet(8), c = Complet(9);
    b.Nom.Affecter("MARTIN");
    b.NumeroNational.Affecter("NAT-B");
    c.Nom.Affecter("PETIT");
    c.NumeroNational.Affecter("");
    c.NumeroGEP = 77;
    c.CodeGEP.Affecter("");
    // The base's pupils are not called and have no certificates; the file's have.
    for (Eleve* e : {&a, &b, &c}) e->Appel = e->NiveauASSR = e->NiveauB2I = 0;
    Ajouter(a);
    Ajouter(b);
    Ajouter(c);
    // In the file: the ident of c with a's identity; b by national number; c by GEP number; one stranger.
    auto image = [&](uint32_t ident, const std::string& nom, const std::string& national, int32_t gep) {
        essai::Octets o = BaseComplete(Complet());
        // Everything else comes from Complet(), so the file's pupils have roll call 1, ASSR 3 and
        // B2I 2 against the zeros of the base.
        o.U32(0, ident).Texte(4, nom).Texte(108, national).U32(492, static_cast<uint32_t>(gep)).Texte(506, "");
        // With birth date 1 the name DUPONT cannot match the base's pupil, who has 40000, so only
        // the ident or the numbers can pair a record.
        o.Double(128, 1);
        return o.Vecteur();
    };
    std::vector<uint8_t> octets;
    for (auto v : {image(9, "DUPONT", "", 0), image(50, "X", "NAT-B", 0), image(51, "Y", "", 77), image(52, "Z", "", 5)})
        octets.insert(octets.end(), v.begin(), v.end());
    std::vector<std::tuple<int, uint32_t, uint32_t>> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t base) { paires.emplace_back(t, lu, base); };

    // The matching import never pairs by ident: the first image (birth date 1) matches nobody.
    FichierBaseDonnees.EstTableSelectionnee = [](int n) { return n == 61; };
    Charger({9, 0, 1, 6}, octets, 4);
    EXPECT_EQ(ElevesCompter(), 3u);
    // Ident 50 finds pupil 8 by NAT-B and 51 finds pupil 9 by GEP number 77. Ident 52 has GEP
    // number 5, which no pupil has, and is left out.
    EXPECT_EQ(paires, (std::vector<std::tuple<int, uint32_t, uint32_t>>{{36, 50, 8}, {36, 51, 9}}));

    // The merge pairs by ident first, and adds nobody.
    FichierBaseDonnees.EstTableSelectionnee = [](int) { return false; };
    paires.clear();
    // The secretary may change the roll call (tables alone: never); no teacher profile lets the
    // certificates in.
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.ConnecterSansFenetre(essai::kSecretaire));
    ModeTransfert = true;
    Charger({9, 0, 1, 6}, octets, 4);
    ModeTransfert = false;
    EXPECT_EQ(ElevesCompter(), 3u);
    // Ident 9 now pairs with pupil 9 although the names differ, DUPONT and PETIT. Pupil 9 is also
    // reached by 51, so one base pupil can take two file records.
    EXPECT_EQ(paires, (std::vector<std::tuple<int, uint32_t, uint32_t>>{{36, 9, 9}, {36, 50, 8}, {36, 51, 9}}));
    ParcourirNumeros(UniteEleves().Table(), [] {
        const Eleve& e = EleveCourant();
        // Pupil 7 is paired with no record and keeps 0; pupils 8 and 9 take the file's 1.
        EXPECT_EQ(e.Appel, e.Ident == 7 ? 0 : 1) << "the merged roll call, through the pupils' mutator; " << e.Ident;
        EXPECT_EQ(e.NiveauASSR, 0);
        EXPECT_EQ(e.NiveauB2I, 0);
        return false;
    });
}

TEST_F(Eleves, RecherchesEtComptes) {
    Eleve a = Complet(1), b = Complet(2), c = Complet(3);
    a.Nom.Affecter("ARNAUD");
    b.Nom.Affecter("BLANC");
    b.Historique = 1;
    // The other two keep the same national number, so inserting pupils does not require it to be
    // unique.
    b.NumeroNational.Affecter("NATB");
    c.Nom.Affecter("COLIN");
    c.Extrait = 1;
    a.Extrait = 1;
    b.Extrait = 0;
    for (const Eleve& r : {a, b, c}) Ajouter(r);
    EXPECT_EQ(ElevesCompterExtraits(), 2u);
    EXPECT_EQ(ElevesCompterHistoriques(), 1u);
    // All three have an exit date, so that date does not decide who counts as present; the one
    // left out is BLANC, both historical and not extracted.
    EXPECT_EQ(ElevesCompterPresents(), 2u);
    // The quick search reaches the pupil of Ident 1, and the last one past every name.
    ASSERT_TRUE(ElevesTrouverParNom("ar"));
    EXPECT_EQ(EleveCourant().Ident, 1u);
    ASSERT_TRUE(ElevesTrouverParNom("zz"));
    EXPECT_EQ(EleveCourant().Ident, 2u) << "the last of index 5: the non-extracted pupil";
    ASSERT_TRUE(ElevesTrouverParNomSeul("bl"));
    EXPECT_EQ(EleveCourant().Ident, 2u);
    EXPECT_TRUE(ElevesTrouverParNumeroNational("NATB"));
    EXPECT_FALSE(ElevesTrouverParNumeroNational("NATX"));
    EXPECT_TRUE(ElevesTrouverParNomPrenomDate("colin", "JEAN", 40000));
    // This check and the next read the current pupil, so they depend on the search just above
    // having reached COLIN.
    EXPECT_TRUE(EleveEstTitulaireAFPS());
    EXPECT_TRUE(EleveASortie());
    EXPECT_FALSE(ElevesTrouverParNomPrenomDate("colin", "JEAN", 40001));
    const uint32_t n = EleveHandleParIdent(3);
    EXPECT_NE(n, 0u);
    EXPECT_EQ(EleveIdentParHandle(n), 3u);
    EXPECT_EQ(EleveDateSortieParHandle(n), 45100);
    // Handle 0 stands for no pupil and gives the date 0.
    EXPECT_EQ(EleveDateSortieParHandle(0), 0);
    EXPECT_FALSE(EleveExiste(99));
    UniteEleves().DefinirTable();
    EXPECT_FALSE(ElevesTrouverParNom("a")) << "an empty table reaches nobody";
}

// ---------------------------------------------------------------- older layouts

TEST_F(Eleves, FichiersDeBaseAnciens) {
    // Before 2.0.0.0: 160 bytes, a name of 20 characters, no flags (extracted 1, export 0).
    essai::Octets v1(160);
    // The name holds 20 characters here, so the first name starts at 4 + 21 = 25 instead of 30.
    v1.U32(0, 3).Texte(4, "ABCDEFGHIJKLMNOPQRST").Texte(25, "Anne").Texte(51, "NAT1").Double(64, 30000).U32(72, 1001);
    v1.U32(76, 1002).U8(80, 2).U32(84, 1001).U32(96, 1002).U8(100, 1).U32(104, 1002).U8(120, 1).Double(124, 31000);
    v1.U32(132, IdentEnum(statut)).U32(136, 1001).U32(140, 1002).U32(144, IdentEnum(libelle)).U8(152, 1).U32(156, 99);
    Charger({1, 5, 0, 0}, v1.Vecteur());
    Eleve r = Premier();
    EXPECT_EQ(r.Ident, 3u);
    EXPECT_EQ(r.Nom.Texte(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(r.Prenom.Texte(), "Anne");
    EXPECT_EQ(r.NumeroNational.Texte(), "NAT1");
    EXPECT_EQ(r.DateNaissance, 30000);
    EXPECT_EQ(r.LieuNaissance, 1u);
    EXPECT_EQ(r.Nationalite, 2u);
    EXPECT_EQ(r.Sexe, 2);
    EXPECT_EQ(r.AnneePrecedente.Mef, 1u);
    EXPECT_EQ(r.ClassePrecedente, 0u) << "ident 1002 has no class";
    EXPECT_EQ(r.AnneePrecedente.Redoublant, 1);
    EXPECT_EQ(r.AnneeCourante.Mef, 2u);
    EXPECT_EQ(r.AnneeCourante.Redoublant, 1);
    EXPECT_EQ(r.DateEntree, 31000);
    EXPECT_EQ(r.Statut, statut);
    EXPECT_EQ(r.DernierEtablissement, 1u);
    EXPECT_EQ(r.Responsables, 2u);
    EXPECT_EQ(r.Libelles[0], libelle);
    EXPECT_EQ(r.Orphelin, 1);
    EXPECT_EQ(r.NumeroGEP, 99);
    EXPECT_EQ(r.Extrait, 1);
    EXPECT_EQ(r.ExportTerminale, 0);
    EXPECT_EQ(r.Historique, 0);

    // 4.x and 5.x: 184 bytes; the coefficient set is linked once the pupil is inserted.
    std::vector<std::pair<uint32_t, uint32_t>> jeux;
    // The lambda below holds jeux by reference; jeux is declared before this guard and so is
    // destroyed after it.
    essai::GardeCrochet<NotesPourDonnees> notes{NotesDonnees};
    NotesDonnees.LierJeuCoefficientsEleve = [&](uint32_t e, uint32_t j) { jeux.emplace_back(e, j); };
    UniteEleves().DefinirTable();
    essai::Octets v5(184);
    // Offset 168 holds the coefficient set, 555. The flags at 172 to 175 are export, extraction,
    // roll call and history, in that order.
    v5.U32(0, 4).Texte(4, "BERNARD").Texte(30, "Luc").Double(72, 1).U32(168, 555).U8(172, 1).U8(173, 0).U8(174, 1);
    v5.U8(175, 1).U32(176, 1002).U8(180, 1);
    Charger({5, 0, 0, 0}, v5.Vecteur());
    r = Premier();
    EXPECT_EQ(r.Prenom.Texte(), "Luc");
    EXPECT_EQ(r.ExportTerminale, 1);
    EXPECT_EQ(r.Extrait, 0);
    EXPECT_EQ(r.Appel, 1);
    EXPECT_EQ(r.Historique, 1);
    EXPECT_EQ(r.ExamenScolaire, 2u);
    EXPECT_EQ(r.DrapeauExamen, 1);
    EXPECT_EQ(r.DateSortie, 0);
    ASSERT_EQ(jeux.size(), 1u);
    EXPECT_EQ(jeux[0].second, 555u);

    // 8.x: 296 bytes, exit date and credentials carried.
    UniteEleves().DefinirTable();
    const Eleve c = Complet();
    essai::Octets v8(296);
    v8.U32(0, 5).Texte(4, "CLAIR").Texte(30, "Eve").Double(72, 2).Double(136, 45100).U8(176, 1).U8(177, 1);
    v8.U8(178, 1).U8(179, 0).U8(185, 3).Texte(186, "GE").U8(195, 2).U8(248, 1).U32(252, 1001).U32(256, 1002);
    Brut(v8, 196, c.LoginInternet.Caracteres, 36);
    Brut(v8, 232, c.MotDePasse.Caracteres, 16);
    Brut(v8, 260, c.LoginENT.Caracteres, 36);
    Charger({8, 5, 0, 0}, v8.Vecteur());
    r = Premier();
    EXPECT_EQ(r.DateSortie, 45100);
    EXPECT_EQ(r.NiveauASSR, 3);
    EXPECT_EQ(r.CodeGEP.Texte(), "GE");
    EXPECT_EQ(r.NiveauB2I, 2);
    EXPECT_EQ(r.Entreprise, 1u);
    EXPECT_EQ(r.MaitreStage, 2u);
    EXPECT_EQ(TCustomCodage::Decoder(r.LoginInternet.Texte()), "jdupont");
    EXPECT_EQ(TCustomCodage::Decoder(r.MotDePasse.Texte()), "secret");
    EXPECT_EQ(TCustomCodage::Decoder(r.LoginENT.Texte()), "jean.dupont");
    // The count is still the 1 left by the 184-byte load above, so this load added no link.
    EXPECT_EQ(jeux.size(), 1u) << "no coefficient set in this layout";
}

TEST_F(Eleves, CompactAncien) {
    // The hook, not the file version, selects the compact family: an 8.x file is read here as 176
    // bytes and in the test above as 296.
    FichierBaseEleves.FormatCompact = [] { return true; };
    essai::Octets o(176);
    o.U32(0, 6).Texte(4, "DURAND").Texte(30, "Paul").Texte(56, "N6").Double(80, 3).U32(88, 1001).U8(96, 1);
    o.U32(104, 1002).U8(116, 1).U32(120, 1001).Double(136, 44000).U32(152, 1002).U8(156, 1).U8(157, 1).U8(164, 1);
    o.U8(165, 2).Texte(166, "CD").U8(175, 3);
    Charger({8, 0, 0, 0}, o.Vecteur());
    const Eleve r = Premier();
    EXPECT_EQ(r.Nom.Texte(), "DURAND");
    EXPECT_EQ(r.NumeroNational.Texte(), "N6");
    EXPECT_EQ(r.DateNaissance, 3);
    EXPECT_EQ(r.LieuNaissance, 1u);
    EXPECT_EQ(r.Sexe, 1);
    EXPECT_EQ(r.AnneePrecedente.Mef, 2u);
    EXPECT_EQ(r.AnneePrecedente.Redoublant, 1);
    EXPECT_EQ(r.AnneeCourante.Mef, 1u);
    EXPECT_EQ(r.DateEntree, 44000);
    EXPECT_EQ(r.DernierEtablissement, 2u);
    EXPECT_EQ(r.Appel, 1);
    EXPECT_EQ(r.Historique, 1);
    EXPECT_EQ(r.DrapeauExamen, 1);
    EXPECT_EQ(r.NiveauASSR, 2);
    EXPECT_EQ(r.CodeGEP.Texte(), "CD");
    EXPECT_EQ(r.NiveauB2I, 3);
    EXPECT_EQ(r.DateSortie, 0);
}

TEST_F(Eleves, FichiersParTableAnciens) {
    essai::Octets v5(184);
    // The same size as the 184-byte single-file layout but not the same fields: 172 and 173 are
    // roll call and history here, export and extraction there.
    v5.U32(0, 4).Texte(4, "BERNARD").Texte(30, "Luc").Double(72, 1).U32(136, IdentEnum(statut)).U32(148, 1002);
    v5.U32(164, 12).U8(172, 1).U8(173, 1).U32(176, 1001).U8(180, 1);
    Eleve r = LireTable(0, v5);
    EXPECT_EQ(r.Nom.Texte(), "BERNARD");
    EXPECT_EQ(r.Statut, statut);
    EXPECT_EQ(r.Responsables, 2u);
    EXPECT_EQ(r.NumeroGEP, 12);
    EXPECT_EQ(r.Appel, 1);
    EXPECT_EQ(r.Historique, 1);
    EXPECT_EQ(r.ExamenScolaire, 1u);
    EXPECT_EQ(r.DrapeauExamen, 1);
    EXPECT_EQ(r.Extrait, 1);
    // The layout has no credentials, so the login becomes the family name and the password the
    // default one.
    EXPECT_EQ(TCustomCodage::Decoder(r.LoginInternet.Texte()), "BERNARD");
    EXPECT_EQ(TCustomCodage::Decoder(r.MotDePasse.Texte()), MotDePasseParDefaut());
    const std::string ent = TCustomCodage::Decoder(r.LoginENT.Texte());
    EXPECT_FALSE(ent.empty()) << "a generated ENT login";
    EXPECT_EQ(ent.find(' '), std::string::npos) << ent;

    const Eleve c = Complet();
    essai::Octets v8(304);
    v8.U32(0, 5).Texte(4, "CLAIR").Texte(30, "Eve").Double(136, 45100).U8(180, 1).U8(181, 0).U8(189, 3);
    v8.Texte(190, "GE").U8(199, 2).U8(252, 1).U32(256, 1001).U32(260, 1002);
    // The credentials lie 4 bytes further than in the 296-byte single-file layout: 200, 236 and
    // 264 instead of 196, 232 and 260.
    Brut(v8, 200, c.LoginInternet.Caracteres, 36);
    Brut(v8, 236, c.MotDePasse.Caracteres, 16);
    Brut(v8, 264, c.LoginENT.Caracteres, 36);
    r = LireTable(8, v8);
    EXPECT_EQ(r.DateSortie, 45100);
    EXPECT_EQ(r.NiveauASSR, 3);
    EXPECT_EQ(r.CodeGEP.Texte(), "GE");
    EXPECT_EQ(r.NiveauB2I, 2);
    EXPECT_EQ(r.MotDePasseCache, 1);
    EXPECT_EQ(r.Entreprise, 1u);
    EXPECT_EQ(r.MaitreStage, 2u);
    EXPECT_EQ(TCustomCodage::Decoder(r.LoginInternet.Texte()), "jdupont");
    EXPECT_EQ(TCustomCodage::Decoder(r.MotDePasse.Texte()), "secret");
    EXPECT_EQ(TCustomCodage::Decoder(r.LoginENT.Texte()), "jean.dupont");
}

// Once a record of an old per-table file is in the table, the coefficient set it carried is linked
// to it; the 304-byte layout carries none.
TEST_F(Eleves, JeuDeCoefficientsDesFichiersParTableAnciens) {
    std::vector<std::pair<uint32_t, uint32_t>> liens;
    essai::GardeCrochet<NotesPourDonnees> notes{NotesDonnees};
    NotesDonnees.LierJeuCoefficientsEleve = [&](uint32_t eleve, uint32_t jeu) { liens.push_back({eleve, jeu}); };
    Eleve r = Complet(4);
    Ajouter(r);
    const uint32_t numero = StockageNumeroRecordCourant(UniteEleves().Table());
    struct Cas {
        VersionFichier Version;
        size_t Taille, Decalage;
        uint8_t Operation;
        bool Lie;
    } cas[] = {{{5, 0, 0, 0}, 184, 168, kOperationCreation, true}, {{6, 5, 0, 0}, 200, 176, kOperationModification, true},
               {{7, 0, 0, 0}, 200, 176, kOperationSuppression, false}, {{8, 0, 0, 0}, 304, 176, kOperationCreation, false}};
    for (const Cas& c : cas) {
        liens.clear();
        ReseauLibererRegistre();
        VersionFichierLu = c.Version;
        ConversionEnCours = true;
        // The version and ConversionEnCours must be set before this call, so that each pass
        // declares the table for its own file version.
        UniteEleves().DeclarerTable();
        essai::Octets o(c.Taille);
        o.U32(c.Decalage, 77);
        // ApresRecordCharge receives only the bytes and the operation, so the pupil to link must
        // already be the current record.
        StockageAllerAuRecord(UniteEleves().Table(), numero);
        UniteEleves().ApresRecordCharge(o.Donnees(), c.Operation);
        EXPECT_EQ(liens.size(), c.Lie ? 1u : 0u) << c.Taille;
        // EXPECT does not stop the test, so the list is checked again before its first element is
        // read.
        if (c.Lie && !liens.empty()) { EXPECT_EQ(liens[0], std::make_pair(numero, 77u)); }
    }
    // Back to the current layout for the tests that follow.
    ConversionEnCours = false;
    VersionFichierLu = VersionFichier{};
    // Declared again only after both globals are back to normal; TearDown resets the version but
    // not ConversionEnCours.
    UniteEleves().DeclarerTable();
    ReseauLibererRegistre();
}

} // namespace
