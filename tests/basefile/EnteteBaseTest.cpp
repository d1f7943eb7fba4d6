// The header of a base: its bytes at the offsets of the format, its round trip, and the files it
// refuses.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <fcntl.h>

#include "GardesPorts.h"
#include "EnteteAncienne.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/FluxFichierBase.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetFile.h"
#include "controls/Traduction.h"
#include "controls/VclDialogue.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

// Messages shown, in order.
struct Messages {
    std::vector<std::string> textes;
    TProcAfficherMessage ancien = ProcAfficherMessage;
    Messages() {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            textes.push_back(t);
            return 1;
        };
    }
    ~Messages() { ProcAfficherMessage = ancien; }
};

class EnteteBaseTest : public ::testing::Test {
protected:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    void SetUp() override {
        ReinitialiserCrochetsTables();
        LibererTables();
        InitialiserEnteteBase();
        HorlogeBase.Maintenant = [] { return 46000.5; };
    }
    void TearDown() override {
        InitialiserEnteteBase();
        ReinitialiserEtatBase();
    }

    // A base whose every block holds distinct bytes, with n places per day and a logo.
    static void Remplir(int32_t n, std::vector<uint8_t> logo) {
        ParametresBase& p = ParametresBaseCourante();
        p.NomBaseEnregistre.Affecter("Ecole");
        p.ServiceSMS = 1;
        p.PremierJour = 45900;
        p.DernierJour = 46264;
        p.Date1 = 45950;
        p.Date2 = 46000;
        for (size_t i = 0; i < 6; ++i) p.DatesAnneeScolaire[i] = 45901 + double(i);
        for (size_t i = 0; i < 14; ++i) p.DemiJournees[i] = i < 10 ? 1 : 0;
        p.NomImprime.Affecter("Coll\xE8ge Jean Moulin");
        for (size_t i = 0; i < p.Coordonnees.size(); ++i) p.Coordonnees[i] = uint8_t(i * 7);
        p.Parametres20.fill(0x20);
        p.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        p.Grille.Valeurs = {30, 2, 10, n, 5, 5 * n, 7 * n, 10};
        p.Grille.SemainesA.fill(1);
        p.LibellesDebut.assign(size_t(n) + 1, LibellePlace{});
        p.LibellesFin.assign(size_t(n) + 1, LibellePlace{});
        for (size_t i = 0; i <= size_t(n); ++i) p.LibellesDebut[i].fill(uint8_t(0x40 + i)), p.LibellesFin[i].fill(uint8_t(0x60 + i));
        for (size_t i = 0; i < 624; ++i) p.ParametresEtablissement[i] = uint8_t(i);
        p.Consultation[0].MotDePasse = {3, 'a', 'b', 'c'};
        p.Consultation[0].Acces.fill(1);
        p.Consultation[1].MotDePasse = {2, 'x', 'y'};
        p.Consultation[1].Acces.fill(2);
        p.LibelleAnnee.Affecter("2025-2026");
        p.Bloc24.fill(0x24);
        p.HistoriqueResultats.fill(0x16);
        p.ParametresDivers.fill(0x56);
        p.DateCommunication = 45999;
        p.DateEcritureFichier = 46000.25;
        p.ReglagesGrille = {1, 2, 3, 4};
        p.JoursSemaine = {1, 1, 1, 1, 1, 1, 0};
        Entete.IdentifiantBase = 0x1234;
        for (uint16_t w = 6; w <= 27; ++w) Entete.Reglages[w] = w;
        Entete.Reglages[21] = 0; // kept only for a teacher's own base
        Entete.ParametreExamen = {7, 8};
        Entete.AffichageServices.fill(0x11);
        Entete.ImpressionBulletins.fill(0x19);
        Entete.ParametreAbsences = 6;
        Entete.Supplementaires = {1, 2, 3, 4, 5, 6, 7, 8, 1, 10, 11, 12};
        Entete.Logo = std::move(logo);
        for (int i = 0; i < kNombreEmplacementsTables; ++i) CompteurIdent(i) = uint32_t(1000 + i);
    }

    static std::vector<uint8_t> Ecrire() {
        FluxBaseMemoire f;
        EcrireEnteteBase(f);
        return f.Octets();
    }
};

uint16_t U16(const std::vector<uint8_t>& o, size_t i) { return uint16_t(o[i] | o[i + 1] << 8); }
int32_t I32(const std::vector<uint8_t>& o, size_t i) { return int32_t(o[i] | o[i + 1] << 8 | o[i + 2] << 16 | uint32_t(o[i + 3]) << 24); }
double D(const std::vector<uint8_t>& o, size_t i) {
    uint64_t b = 0;
    for (int k = 7; k >= 0; --k) b = b << 8 | o[i + size_t(k)];
    double v;
    std::memcpy(&v, &b, 8);
    return v;
}

} // namespace

// Every field at the offset the format gives it, for n = 3 places per day and a 5-byte logo.
TEST_F(EnteteBaseTest, OctetsDeLEnteteAuxDecalagesDuFormat) {
    Remplir(3, {'B', 'M', 1, 2, 3});
    const auto o = Ecrire();
    const size_t n = 3, Y = 1588 + 48 * n, L = 5;
    ASSERT_EQ(o.size(), 4364 + 48 * n + L);
    EXPECT_EQ(U16(o, 0), 0xFFFF);
    EXPECT_EQ(U16(o, 2), 9);
    const uint16_t version[32] = {9, 0, 1, 7, 0, 0x1234, 6, 7, 8, 0, 10, 11, 0, 0, 14, 15,
                                  16, 17, 18, 19, 20, 0, 22, 0, 24, 25, 0, 27, 0, 0, 0, 1};
    for (size_t w = 0; w < 32; ++w) EXPECT_EQ(U16(o, 4 + 2 * w), version[w]) << "mot " << w;
    EXPECT_EQ(I32(o, 68), 150);
    EXPECT_EQ(o[72], 5);
    EXPECT_EQ(std::string(o.begin() + 73, o.begin() + 78), "Ecole");
    EXPECT_EQ(o[113], 1) << "the SMS service switch";
    for (size_t i = 114; i < 129; ++i) EXPECT_EQ(o[i], 0);
    EXPECT_EQ(D(o, 129), 45900);
    EXPECT_EQ(D(o, 137), 46264);
    EXPECT_EQ(D(o, 145), 45950);
    EXPECT_EQ(D(o, 153), 46000);
    EXPECT_EQ(D(o, 161), 45901);
    EXPECT_EQ(D(o, 161 + 40), 45906);
    EXPECT_EQ(o[209], 1);
    EXPECT_EQ(o[222], 0);
    EXPECT_EQ(o[223], 19);
    EXPECT_EQ(o[479 + 1], 7);
    EXPECT_EQ(o[1429], 0x20);
    EXPECT_EQ(o[1449 + 4], 1);
    EXPECT_EQ(o[1449 + 5], 0);
    EXPECT_EQ(I32(o, 1456), 30);
    EXPECT_EQ(I32(o, 1456 + 12), 3);
    EXPECT_EQ(o[1456 + 32], 1);
    EXPECT_EQ(o[1540], 0x40);
    EXPECT_EQ(o[1540 + 24 * n], 0x43);
    EXPECT_EQ(o[1564 + 24 * n], 0x60);
    EXPECT_EQ(o[Y - 1], 0x63);
    EXPECT_EQ(o[Y + 10], 10);
    EXPECT_EQ(o[Y + 624], 3);
    EXPECT_EQ(o[Y + 625], 'a');
    EXPECT_EQ(o[Y + 640], 1);
    EXPECT_EQ(o[Y + 664], 2);
    EXPECT_EQ(o[Y + 680], 2);
    EXPECT_EQ(o[Y + 704], 9);
    EXPECT_EQ(o[Y + 717], 0x24);
    EXPECT_EQ(o[Y + 741], 7);
    EXPECT_EQ(o[Y + 743], 0x16);
    EXPECT_EQ(o[Y + 759], 0x11);
    EXPECT_EQ(o[Y + 770], 0x19);
    EXPECT_EQ(o[Y + 789], 0x56);
    EXPECT_EQ(D(o, Y + 845), 45999);
    EXPECT_EQ(D(o, Y + 853), 46000.5);
    EXPECT_EQ(D(o, Y + 861), 46000.25);
    EXPECT_EQ(I32(o, Y + 869), 1);
    EXPECT_EQ(I32(o, Y + 881), 4);
    EXPECT_EQ(o[Y + 891], 0);
    EXPECT_EQ(I32(o, Y + 892), 6);
    for (size_t k = 0; k < 151; ++k) EXPECT_EQ(I32(o, Y + 896 + 4 * k), 0);
    EXPECT_EQ(I32(o, Y + 1500), 1000);
    EXPECT_EQ(I32(o, Y + 1500 + 600), 1150);
    EXPECT_EQ(I32(o, Y + 2104), 1000);
    EXPECT_EQ(I32(o, Y + 2104 + 600), 1150);
    EXPECT_EQ(I32(o, Y + 2708), 5);
    EXPECT_EQ(o[Y + 2712], 'B');
    for (size_t w = 0; w < 12; ++w) EXPECT_EQ(U16(o, Y + 2712 + L + 2 * w), w == 8 ? 1 : w + 1);
    for (size_t i = Y + 2712 + L + 24; i < o.size(); ++i) EXPECT_EQ(o[i], 0);
}

// The first 72 bytes of a fresh base, as they must stay from one build to the next.
TEST_F(EnteteBaseTest, DebutDOrEnteteDUneBaseNeuve) {
    const auto o = Ecrire();
    EXPECT_EQ(o.size(), 4364u);
    const uint8_t attendu[72] = {0xFF, 0xFF, 9, 0, 9, 0, 0, 0, 1, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0,    0,    2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,
                                 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 150, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.begin() + 72), std::vector<uint8_t>(attendu, attendu + 72));
}

TEST_F(EnteteBaseTest, AllerRetourRendLesMemesOctets) {
    Remplir(2, {1, 2, 3, 4, 5, 6, 7});
    const auto o = Ecrire();
    InitialiserEnteteBase();
    FluxBaseMemoire f(o);
    ASSERT_TRUE(LireEnteteBase(f, true));
    EXPECT_EQ(f.Position(), o.size());
    EXPECT_EQ(ParametresBaseCourante().NomBaseEnregistre.Texte(), "Ecole");
    EXPECT_EQ(Entete.IdentifiantBase, 0x1234);
    EXPECT_EQ(CompteurIdent(150), 1150u);
    EXPECT_EQ(CompteursIdentsFichier[0][7], 1007);
    // what the tables read of that second block
    EXPECT_EQ(FichierBaseDonnees.IdentReferenceFichier(7), 1007u);
    EXPECT_EQ(FichierBaseDonnees.IdentReferenceFichier(151), 0u);
    EXPECT_EQ(ParametresBaseCourante().LibellesFin.size(), 3u);
    // Read back, the header writes the same bytes but the date of its own writing.
    HorlogeBase.Maintenant = [] { return 46000.5; };
    const auto relu = Ecrire();
    ASSERT_EQ(relu.size(), o.size());
    for (size_t i = 0; i < o.size(); ++i) ASSERT_EQ(relu[i], o[i]) << "octet " << i;
}

// The SMS service switch is the first reserved byte of both headers: a file written before it
// (zeros there) reads it off, one written with it on reads it on.
TEST_F(EnteteBaseTest, ServiceSMSDuPremierOctetReserve) {
    struct Cas {
        bool principal;
        size_t octet;
    };
    for (const Cas& c : {Cas{false, 113}, Cas{true, 109}}) {
        Remplir(2, {1, 2});
        FluxBaseMemoire f;
        c.principal ? EcrireEnteteFichierPrincipal(f) : EcrireEnteteBase(f);
        std::vector<uint8_t> o = f.Octets();
        ASSERT_EQ(o[c.octet - 41], 5) << "the recorded name's length byte just before";
        ASSERT_EQ(o[c.octet], 1);
        for (uint8_t avant : {uint8_t(1), uint8_t(0)}) {
            o[c.octet] = avant;
            InitialiserEnteteBase();
            FluxBaseMemoire lu(o);
            ASSERT_TRUE(c.principal ? LireEnteteFichierPrincipal(lu) : LireEnteteBase(lu, true));
            EXPECT_EQ(ParametresBaseCourante().ServiceSMS, avant) << (c.principal ? "main file" : "single file");
            EXPECT_EQ(ParametresBaseCourante().DateCommunication, 45999);
        }
    }
}

TEST_F(EnteteBaseTest, ComparaisonDesVersions) {
    VersionFichierLu = {9, 0, 0, 0};
    EXPECT_FALSE(EstVersionFichierAnterieure(9, 0, 0, 0));
    VersionFichierLu = {8, 0, 1, 5};
    EXPECT_TRUE(EstVersionFichierAnterieure(9, 0, 0, 0));
    VersionFichierLu = {9, 0, 1, 6};
    EXPECT_FALSE(EstVersionFichierPosterieure(9, 0, 1, 6));
    VersionFichierLu = {9, 0, 1, 7};
    EXPECT_TRUE(EstVersionFichierPosterieure(9, 0, 1, 6));
    VersionFichierLu = {9, 1, 0, 0};
    EXPECT_TRUE(EstVersionFichierPosterieure(9, 0, 1, 6));
}

// A version newer than the program is refused with its message; a teacher file compares only 9.0.
TEST_F(EnteteBaseTest, VersionPlusRecenteRefusee) {
    Remplir(1, {});
    struct Cas {
        uint16_t v[4];
        bool professeur;
        bool accepte;
    } cas[] = {
        {{9, 0, 1, 6}, false, true}, {{9, 0, 1, 7}, false, true}, {{9, 0, 1, 8}, false, false}, {{9, 1, 0, 0}, false, false},
        {{10, 0, 0, 0}, false, false}, {{9, 0, 9, 9}, true, true}, {{9, 1, 0, 0}, true, false},
    };
    for (const Cas& c : cas) {
        LectureFichierProfesseur = c.professeur;
        auto o = Ecrire();
        LectureFichierProfesseur = false;
        for (size_t w = 0; w < 4; ++w) o[4 + 2 * w] = uint8_t(c.v[w]), o[5 + 2 * w] = 0;
        LectureFichierProfesseur = c.professeur;
        Messages m;
        FluxBaseMemoire f(o);
        uint32_t bits = 0;
        EXPECT_EQ(LireEnteteBase(f, true, &bits), c.accepte) << c.v[0] << "." << c.v[1] << "." << c.v[2] << "." << c.v[3];
        EXPECT_EQ(bits, c.accepte ? 0u : kEnteteVersionRecente);
        EXPECT_TRUE(m.textes.empty());
        if (!c.accepte) {
            FluxBaseMemoire g(o);
            EXPECT_FALSE(LireEnteteBase(g, false));
            ASSERT_EQ(m.textes.size(), 1u);
            EXPECT_EQ(m.textes[0], TraduireCle("TvlFichierBaseVersionPlusRecente") + "\r\n" +
                                       TraduireCle("TvlFichierInstallerMAJ") + " " + TraduireCle("TvlFichierSiVousVoulez"));
        }
        LectureFichierProfesseur = false;
    }
}

// A file cut anywhere in its header, or without the marker, is refused and the base keeps its
// values.
TEST_F(EnteteBaseTest, EnteteTronqueOuInconnuRefuseSansRienChanger) {
    Remplir(4, {9, 9, 9});
    const auto o = Ecrire();
    for (size_t longueur : {size_t(0), size_t(1), size_t(3), size_t(67), size_t(500), size_t(1600), o.size() - 65, o.size() - 1}) {
        InitialiserEnteteBase();
        ParametresBaseCourante().NomBaseEnregistre.Affecter("Avant");
        Messages m;
        FluxBaseMemoire f(std::vector<uint8_t>(o.begin(), o.begin() + std::ptrdiff_t(longueur)));
        uint32_t bits = 0;
        EXPECT_FALSE(LireEnteteBase(f, true, &bits)) << longueur;
        EXPECT_EQ(bits, kEnteteInvalide);
        EXPECT_EQ(ParametresBaseCourante().NomBaseEnregistre.Texte(), "Avant");
        FluxBaseMemoire g(std::vector<uint8_t>(o.begin(), o.begin() + std::ptrdiff_t(longueur)));
        EXPECT_FALSE(LireEnteteBase(g, false));
        ASSERT_EQ(m.textes.size(), 1u);
        EXPECT_EQ(m.textes[0], "Chargement impossible : le fichier est alt\xE9r\xE9 !") << longueur;
    }
    auto autre = o;
    autre[0] = 0xFE;
    Messages m;
    FluxBaseMemoire f(autre);
    uint32_t bits = 0;
    EXPECT_FALSE(LireEnteteBase(f, false, &bits));
    EXPECT_EQ(bits, kEnteteInvalide);
    ASSERT_EQ(m.textes.size(), 1u);
    EXPECT_EQ(m.textes[0], TraduireCle("TvlFichierFichierInconnu"));
}

// Sizes read from the file are never trusted for an allocation: a huge places count or logo
// length fails at the end of the bytes.
TEST_F(EnteteBaseTest, TaillesAberrantesRefusees) {
    Remplir(0, {});
    const auto o = Ecrire();
    const size_t Y = 1588;
    for (auto [decalage, valeur] : {std::pair<size_t, int32_t>{1456 + 12, 0x7FFFFFFF}, {1456 + 12, -1},
                                    {Y + 2708, 0x7FFFFFF0}, {Y + 2708, -5}}) {
        auto abime = o;
        for (int k = 0; k < 4; ++k) abime[decalage + size_t(k)] = uint8_t(uint32_t(valeur) >> (8 * k));
        FluxBaseMemoire f(abime);
        uint32_t bits = 0;
        EXPECT_FALSE(LireEnteteBase(f, true, &bits)) << decalage;
        EXPECT_EQ(bits, kEnteteInvalide);
    }
}

// The publisher's placeholder phone number is emptied from a single file, kept in a main file.
TEST_F(EnteteBaseTest, TelephoneParDefautVideDuFichierUnique) {
    Remplir(1, {});
    const std::string tel = TraduireCle("EcnParametreTelVelmar");
    auto& e = ParametresBaseCourante().ParametresEtablissement;
    e[369] = uint8_t(tel.size());
    std::memcpy(e.data() + 370, tel.data(), tel.size());
    const auto unique = Ecrire();
    FluxBaseMemoire principal;
    EcrireEnteteFichierPrincipal(principal);
    FluxBaseMemoire f(unique);
    ASSERT_TRUE(LireEnteteBase(f, true));
    EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement[369], 0);
    principal.Rembobiner();
    ASSERT_TRUE(LireEnteteFichierPrincipal(principal));
    EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement[369], tel.size());
}

// The main file: no marker, its own blocks, no counts, and the same values read back.
TEST_F(EnteteBaseTest, FichierPrincipalAllerRetour) {
    Remplir(2, {5, 6});
    Entete.Reglages[9] = 1;
    Entete.Reglages[12] = 1;
    Entete.Reglages[23] = 3;
    Entete.FiltreImpressionServices.fill(0);
    Entete.FiltreImpressionServices[16] = 1;
    Entete.Parametres344.fill(0x44);
    Entete.Sauvegarde = {1, 3, "/sauvegardes", 2, 45000};
    Entete.Archivage = {1, 45001, 4, "archive", 45002, {1, 0, 1}};
    FluxBaseMemoire f;
    EcrireEnteteFichierPrincipal(f);
    const auto& o = f.Octets();
    EXPECT_EQ(U16(o, 0), 9);
    EXPECT_EQ(U16(o, 8), 0);     // word 4
    EXPECT_EQ(U16(o, 18), 1);    // word 9
    EXPECT_EQ(I32(o, 64), 150);
    // The main file holds the 16 characters of each password.
    const size_t Y = 1588 + 96 - 4;
    EXPECT_EQ(o[Y + 624], 'a');
    InitialiserEnteteBase();
    ASSERT_TRUE(LireEnteteFichierPrincipal(f));
    EXPECT_EQ(f.Position(), o.size());
    EXPECT_EQ(ParametresBaseCourante().Consultation[0].MotDePasse[0], 3);
    EXPECT_EQ(ParametresBaseCourante().Consultation[0].MotDePasse[3], 'c');
    EXPECT_EQ(Entete.Reglages[9], 1);
    EXPECT_EQ(Entete.Reglages[23], 3);
    EXPECT_EQ(Entete.FiltreImpressionServices[16], 1);
    EXPECT_EQ(Entete.FiltreImpressionServices[0], 0);
    EXPECT_EQ(Entete.Parametres344[343], 0x44);
    EXPECT_EQ(Entete.Sauvegarde.Dossier, "/sauvegardes");
    EXPECT_EQ(Entete.Archivage.Texte, "archive");
    EXPECT_EQ(Entete.Archivage.Options[2], 1);
    EXPECT_EQ(CompteurIdent(46), 1046u);
    EXPECT_EQ(Entete.Logo, (std::vector<uint8_t>{5, 6}));
    f.Rembobiner();
    EXPECT_EQ(LireIdentifiantBaseFichier(f), 0x1234);
}

TEST_F(EnteteBaseTest, FichierPrincipalTropRecentRefuse) {
    FluxBaseMemoire f;
    EcrireEnteteFichierPrincipal(f);
    auto o = f.Octets();
    o[4] = 2;  // 9.0.2
    FluxBaseMemoire g(o);
    EXPECT_FALSE(LireEnteteFichierPrincipal(g));
    o[4] = 1;
    o[6] = 99; // 9.0.1.99: only three numbers compared
    FluxBaseMemoire h(o);
    EXPECT_TRUE(LireEnteteFichierPrincipal(h));
}

TEST_F(EnteteBaseTest, PileDesNumerosDeBase) {
    EmpilerBaseCourante();
    NumeroBaseCourante = 1;
    DepilerBaseCourante();
    EXPECT_EQ(NumeroBaseCourante, 0);
    NumeroBaseCourante = 2;
    DepilerBaseCourante();
    EXPECT_EQ(NumeroBaseCourante, 2);
    NumeroBaseCourante = 0;
}

TEST_F(EnteteBaseTest, TailleDUneBaseSansPlaceNiLogo) {
    EXPECT_EQ(TailleAttendueFichierBase(), 4364);
    ParametresBaseCourante().Grille.Valeurs[3] = 2;
    Entete.Logo = {1, 2, 3};
    EXPECT_EQ(TailleAttendueFichierBase(), 4364 + 96 + 3);
    LectureFichierProfesseur = true;
    EXPECT_EQ(TailleAttendueFichierBase(), 4352 + 96);
    LectureFichierProfesseur = false;
}

// The changes of the establishment's parameters, logo and print filter each run under their
// command, inside one update bracket, and mark the base modified.
TEST_F(EnteteBaseTest, ChangementsSousCommandeEtCrochet) {
    static std::string trace;
    trace.clear();
    ReseauTables.Verrouiller = [](bool, uint8_t) {
        trace += "[" + NomCommandeEmpilee(ProfondeurPileCommandes());
        return true;
    };
    ReseauTables.Deverrouiller = [](bool) { trace += "]"; };
    FichierBaseDonnees.MarquerBaseModifiee = [] { trace += " M"; };
    std::array<uint8_t, 624> bloc{};
    bloc[10] = 42;
    EXPECT_TRUE(ModifierParametresEtablissement(bloc));
    EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement[10], 42);
    EXPECT_TRUE(ModifierLogoEtablissement({1, 2}));
    EXPECT_EQ(TailleLogoEtablissement(), 2u);
    std::array<uint8_t, 17> filtre{};
    EXPECT_TRUE(ModifierFiltreImpressionServices(filtre));
    EXPECT_EQ(Entete.FiltreImpressionServices[16], 0);
    EXPECT_EQ(trace, "[" + NomDeCommande(0x80030000) + " M][" + NomDeCommande(0x80030001) + " M][" +
                         NomDeCommande(0x80060016) + " M]");
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// The main file written and read through a file of the record-file layer.
TEST_F(EnteteBaseTest, FichierPrincipalSurFichierReseau) {
    Remplir(1, {7});
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Ecole.TVL";
    {
        FluxFichier f(::open(chemin.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644), chemin);
        FluxBaseReseau flux(f);
        EcrireEnteteFichierPrincipal(flux);
    }
    InitialiserEnteteBase();
    FluxFichier f(::open(chemin.c_str(), O_RDONLY), chemin);
    FluxBaseReseau flux(f);
    ASSERT_TRUE(LireEnteteFichierPrincipal(flux));
    EXPECT_EQ(ParametresBaseCourante().NomImprime.Texte(), "Coll\xE8ge Jean Moulin");
    EXPECT_EQ(Entete.Logo, std::vector<uint8_t>{7});
    EXPECT_EQ(f.Position(), f.Taille());
}

// Headers of every older count-block layout, built by hand: each is read to its last byte and
// every counter lands in its table's slot, the slots of tables the version lacked staying 0.
TEST_F(EnteteBaseTest, BlocsDeCompteursDesVersionsAnterieures) {
    struct Cas {
        VersionFichier version;
        size_t octets; // bytes of each count block
        int emplacementDernierMot;
    };
    const Cas cas[] = {
        {{1, 0, 3, 0}, 164, 54},   {{1, 0, 4, 0}, 168, 54},   {{1, 0, 9, 0}, 172, 55},   {{2, 0, 0, 19}, 172, 55},
        {{3, 0, 0, 13}, 220, 56},  {{3, 0, 1, 0}, 292, 74},   {{4, 2, 0, 0}, 344, 87},   {{5, 0, 0, 3}, 368, 93},
        {{5, 0, 2, 0}, 376, 97},   {{5, 0, 3, 0}, 384, 99},   {{6, 0, 5, 0}, 448, 115},  {{7, 0, 0, 9}, 536, 137},
        {{8, 0, 0, 15}, 584, 147}, {{8, 0, 1, 0}, 592, 149}, {{9, 0, 0, 9}, 600, 149},  {{9, 0, 1, 6}, 604, 150},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.version));
        essai_entete::Ancienne a;
        a.Version = c.version;
        const size_t mots = c.octets / 4;
        for (size_t k = 0; k < mots; ++k) {
            a.Comptes.push_back(int32_t(1000 + k));
            a.Compteurs.push_back(int32_t(2000 + k));
            a.CompteursFichier.push_back(int32_t(3000 + k));
        }
        const auto o = essai_entete::Construire(a);
        InitialiserEnteteBase();
        FluxBaseMemoire f(o);
        ASSERT_TRUE(LireEnteteBase(f, true));
        EXPECT_EQ(f.Position(), o.size());
        EXPECT_EQ(TexteVersion(VersionFichierLu), TexteVersion(c.version));
        EXPECT_EQ(Entete.IdentifiantBase, 0x2345);
        const std::vector<int> emplacements = DispositionBlocCompteurs();
        ASSERT_EQ(emplacements.size(), mots);
        EXPECT_EQ(emplacements.back(), c.emplacementDernierMot);
        std::vector<bool> tenu(kNombreEmplacementsTables);
        for (size_t k = 0; k < mots; ++k) {
            const int s = emplacements[k];
            ASSERT_FALSE(tenu[size_t(s)]) << "slot " << s << " twice";
            tenu[size_t(s)] = true;
            EXPECT_EQ(NombresEnregistrements[0][s], int32_t(1000 + k)) << s;
            EXPECT_EQ(CompteurIdent(s), uint32_t(2000 + k)) << s;
            EXPECT_EQ(CompteursIdentsFichier[0][s], int32_t(3000 + k)) << s;
        }
        for (int s = 0; s < kNombreEmplacementsTables; ++s) {
            if (!tenu[size_t(s)]) {
                EXPECT_EQ(NombresEnregistrements[0][s] | CompteursIdentsFichier[0][s], 0) << s;
            }
        }
    }
}

// Files from 1.0.10.0 up to 2.0.0.0 carry the base-wide average by sub-subject in their settings;
// the period-service links read from them take it, even from a file whose header the base does
// not take (another base being read).
TEST_F(EnteteBaseTest, MoyenneParSousMatiereDesFichiersAnciens) {
    const struct {
        VersionFichier Version;
        uint16_t Mot12;
        bool AutreBase, Attendu;
    } cas[] = {
        {{1, 0, 12, 0}, 1, false, true},
        {{1, 0, 12, 0}, 0, false, false},
        {{1, 0, 12, 0}, 1, true, true},
        {{1, 0, 9, 0}, 1, false, false},
        {{2, 0, 0, 19}, 1, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version) + (c.AutreBase ? " (another base)" : ""));
        essai_entete::Ancienne a;
        a.Version = c.Version;
        a.Mot12 = c.Mot12;
        // Those versions' count blocks: 43 words each.
        a.Comptes = a.Compteurs = a.CompteursFichier = std::vector<int32_t>(43, 1);
        const auto o = essai_entete::Construire(a);
        InitialiserEnteteBase();
        LectureAutreBase = c.AutreBase;
        FluxBaseMemoire f(o);
        const bool lu = LireEnteteBase(f, true);
        LectureAutreBase = false;
        ASSERT_TRUE(lu);
        EXPECT_EQ(FichierBaseDonnees.MoyenneParSousMatiereAncienne(), c.Attendu);
    }
}

// The rounding kind of exam points (settings word 24): bases older than 8.0.0.15 read it as 1,
// whatever the word held, in the single file as in the main file.
TEST_F(EnteteBaseTest, ArrondiDesPointsDExamenSelonLaVersion) {
    const struct {
        VersionFichier Version;
        bool Principal;
        uint16_t Attendu;
    } cas[] = {
        {{4, 2, 0, 0}, false, 1}, {{7, 0, 2, 9}, false, 1}, {{8, 0, 0, 14}, false, 1}, {{8, 0, 0, 15}, false, 4},
        {{9, 0, 1, 6}, false, 4}, {{8, 0, 0, 14}, true, 1}, {{8, 0, 1, 0}, true, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version) + (c.Principal ? " main file" : ""));
        essai_entete::Ancienne a;
        a.Version = c.Version;
        a.Principal = c.Principal;
        a.Mot24 = 4;
        VersionFichierLu = c.Version;
        const size_t mots = DispositionBlocCompteurs().size();
        if (!c.Principal) a.Comptes = std::vector<int32_t>(mots, 1);
        a.Compteurs = a.CompteursFichier = std::vector<int32_t>(mots, 1);
        const auto o = essai_entete::Construire(a);
        InitialiserEnteteBase();
        Entete.Reglages[24] = 7;
        FluxBaseMemoire f(o);
        ASSERT_TRUE(c.Principal ? LireEnteteFichierPrincipal(f) : LireEnteteBase(f, true));
        EXPECT_EQ(f.Position(), o.size());
        EXPECT_EQ(Entete.Reglages[24], c.Attendu);
    }
}

// Each layout keeps the counters of the one before it and adds the slots of the newer tables;
// the first one is the 41 counters whose slots the format names, and the periods' counter stands
// after that of the class memberships until 8.0.0.0.
TEST_F(EnteteBaseTest, ChaqueBlocDeCompteursProlongeLePrecedent) {
    VersionFichierLu = {1, 0, 0, 0};
    EXPECT_EQ(DispositionBlocCompteurs(), (std::vector<int>{1,  4,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21,
                                                            22, 23, 24, 25, 26, 28, 29, 34, 36, 37, 38, 32, 39, 40,
                                                            41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54}));
    std::vector<int> avant;
    for (VersionFichier v : std::vector<VersionFichier>{{1, 0, 4, 0}, {1, 0, 7, 0}, {3, 0, 0, 0}, {3, 0, 1, 0}, {4, 0, 0, 0},
                                                       {5, 0, 0, 0}, {5, 0, 1, 0}, {5, 0, 3, 0}, {6, 0, 0, 0}, {7, 0, 0, 0},
                                                       {8, 0, 0, 0}, {8, 0, 1, 0}, {9, 0, 0, 0}, {9, 0, 1, 0}}) {
        SCOPED_TRACE(TexteVersion(v));
        VersionFichierLu = v;
        const std::vector<int> emplacements = DispositionBlocCompteurs();
        EXPECT_GT(emplacements.size(), avant.size());
        for (int s : avant) EXPECT_NE(std::find(emplacements.begin(), emplacements.end(), s), emplacements.end()) << s;
        const auto rang = [&](int s) { return std::find(emplacements.begin(), emplacements.end(), s) - emplacements.begin(); };
        if (EstVersionFichierAnterieure(8, 0, 0, 0)) {
            EXPECT_EQ(rang(32), rang(38) + 1);
        } else {
            EXPECT_EQ(rang(32), 32);
        }
        avant = emplacements;
    }
    // a teacher marks file of the current version has the 150 counters of 9.0.0.0
    LectureFichierProfesseur = true;
    EXPECT_EQ(DispositionBlocCompteurs().size(), 150u);
    LectureFichierProfesseur = false;
    VersionFichierLu = kVersionFichierCourante;
}

// The consultation features of files before 3.0.1.0 land on their fields: a 2.x file's six flags
// skip guidance and the absence statistics, which stay allowed, and a 3.0.0.x file's counts of weeks
// come after its eight flags.
TEST_F(EnteteBaseTest, FonctionnalitesDeConsultationDesVersionsAnterieures) {
    struct Cas {
        VersionFichier version;
        size_t compteurs; // words of each count block
        std::vector<uint8_t> fichier, attendu;
    };
    const Cas cas[] = {
        {{2, 0, 0, 19}, 43, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1}},
        {{3, 0, 0, 13}, 55, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 3, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.version));
        essai_entete::Ancienne a;
        a.Version = c.version;
        a.Fonctionnalites = c.fichier;
        a.Comptes.assign(c.compteurs, 0);
        a.Compteurs.assign(c.compteurs, 0);
        a.CompteursFichier.assign(c.compteurs, 0);
        const auto o = essai_entete::Construire(a);
        InitialiserEnteteBase();
        FluxBaseMemoire f(o);
        ASSERT_TRUE(LireEnteteBase(f, true));
        EXPECT_EQ(f.Position(), o.size());
        for (const ModeConsultation& m : ParametresBaseCourante().Consultation)
            EXPECT_EQ(std::vector<uint8_t>(m.Acces.begin(), m.Acces.end()), c.attendu);
    }
}

// The main file of a base from 8.x: no 150, the older blocks, its counters in the 592-byte layout
// (the pupils' marks counter reset), the backups and archiving of that version.
TEST_F(EnteteBaseTest, FichierPrincipalDUneVersion8) {
    essai_entete::Ancienne a;
    a.Version = {8, 0, 1, 3};
    a.Principal = true;
    for (int k = 0; k < 148; ++k) a.Compteurs.push_back(500 + k), a.CompteursFichier.push_back(700 + k);
    const auto o = essai_entete::Construire(a);
    FluxBaseMemoire f(o);
    ASSERT_TRUE(LireEnteteFichierPrincipal(f));
    EXPECT_EQ(f.Position(), o.size());
    EXPECT_EQ(Entete.IdentifiantBase, 0x2345);
    EXPECT_EQ(ParametresBaseCourante().NomBaseEnregistre.Texte(), "VieuxTV");
    EXPECT_EQ(ParametresBaseCourante().DernierJour, a.PremierJour + 363);
    EXPECT_EQ(CompteurIdent(0), 500u);
    EXPECT_EQ(CompteurIdent(46), 0u);   // the pupils' marks counter starts again
    EXPECT_EQ(CompteurIdent(93), 593u);
    EXPECT_EQ(CompteurIdent(94), 0u);   // functions and staff details came with 9.0.0.0
    EXPECT_EQ(CompteurIdent(96), 594u);
    EXPECT_EQ(CompteurIdent(149), 647u);
    EXPECT_EQ(CompteursIdentsFichier[0][46], 746);
    EXPECT_EQ(FichierBaseDonnees.IdentReferenceFichier(46), 746u) << "as the tables read it";
    EXPECT_EQ(FichierBaseDonnees.IdentReferenceFichier(kNombreEmplacementsTables), 0u);
    EXPECT_EQ(CompteurIdent(150), 0u);
}

// The backup settings of an 8.5 main file: the date of the next backup becomes that of the last
// one (the period being zero for a base just opened), never below zero, with copy number 1; the
// folder comes trimmed.
TEST_F(EnteteBaseTest, ReglagesSauvegardeDUneVersion8) {
    struct Cas {
        double prochaine, derniere;
    };
    for (const Cas& c : {Cas{46010.5, 46010.5}, Cas{0, 0}, Cas{-3, 0}}) {
        SCOPED_TRACE(c.prochaine);
        essai_entete::Ancienne a;
        a.Version = {8, 5, 0, 2};
        a.Principal = true;
        a.SauvegardeActive = 1;
        a.SauvegardeNombre = 3;
        a.SauvegardeDossier = "  /sauv  ";
        a.SauvegardeDate = c.prochaine;
        for (int k = 0; k < 148; ++k) a.Compteurs.push_back(500 + k), a.CompteursFichier.push_back(700 + k);
        const auto o = essai_entete::Construire(a);
        InitialiserEnteteBase();
        FluxBaseMemoire f(o);
        ASSERT_TRUE(LireEnteteFichierPrincipal(f));
        EXPECT_EQ(f.Position(), o.size());
        EXPECT_EQ(Entete.Sauvegarde.Active, 1);
        EXPECT_EQ(Entete.Sauvegarde.Nombre, 3);
        EXPECT_EQ(Entete.Sauvegarde.Dossier, "/sauv");
        EXPECT_EQ(Entete.Sauvegarde.DerniereCopie, 1);
        EXPECT_DOUBLE_EQ(Entete.Sauvegarde.DerniereDate, c.derniere);
    }
    // the same settings in a 9.0 file are read as they stand
    essai_entete::Ancienne a;
    a.Version = {9, 0, 1, 6};
    a.Principal = true;
    a.SauvegardeNombre = 2;
    a.SauvegardeDossier = "/s";
    a.SauvegardeDate = -3;
    for (int k = 0; k < 151; ++k) a.Compteurs.push_back(500 + k), a.CompteursFichier.push_back(700 + k);
    const auto o = essai_entete::Construire(a);
    FluxBaseMemoire f(o);
    ASSERT_TRUE(LireEnteteFichierPrincipal(f));
    EXPECT_EQ(f.Position(), o.size());
    EXPECT_EQ(Entete.Sauvegarde.DerniereCopie, 0);
    EXPECT_DOUBLE_EQ(Entete.Sauvegarde.DerniereDate, -3);
}
