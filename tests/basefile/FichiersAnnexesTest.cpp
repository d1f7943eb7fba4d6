#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "GardesPorts.h"
#include "basefile/ChargementBase.h"
#include "basefile/EditionsPourDonnees.h"
#include "basefile/FichiersAnnexes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Folders.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/notes/BanqueAppreciations.h"
#include "tables/CatalogueTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/ShortString.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/SelectionPeriodes.h"

using namespace tvl;

namespace {

using Octets = std::vector<uint8_t>;

void Mot(Octets& o, size_t at, uint16_t v) {
    o[at] = uint8_t(v);
    o[at + 1] = uint8_t(v >> 8);
}

// A ".cfg" as an older program wrote it: marker, header (words by offset), N column rows, then the
// trailing blocks its version holds. The backup block says on, interval 4.
Octets Cfg(std::array<uint16_t, 4> v, std::map<size_t, uint16_t> mots, uint16_t n = 1,
           std::array<uint8_t, 4> notes = {1, 1, 0, 1}) {
    const VersionAnnexe ver{v[0], v[1], v[2], v[3]};
    const bool ancien = ver < VersionAnnexe{1, 0, 5, 0};
    Octets o(66, 0);
    Mot(o, 2, v[0]);
    Mot(o, 4, v[1]);
    Mot(o, 6, v[2]);
    if (!ancien) Mot(o, 8, v[3]);
    Mot(o, ancien ? 8 : 10, n);
    for (auto [at, m] : mots) Mot(o, 2 + at, m);
    for (int i = 0; i < n; ++i) o.insert(o.end(), 108, uint8_t(0x30 + i));
    o.insert(o.end(), {1, 0, 4, 0});
    if (!(ver < VersionAnnexe{1, 1, 0, 3}))
        for (int i = 0; i < 6; ++i) {
            Octets s(31, ' ');
            s[0] = 3;
            s[1] = 'C';
            s[2] = 'o';
            s[3] = char('0' + i);
            o.insert(o.end(), s.begin(), s.end());
        }
    if (!(ver < VersionAnnexe{3, 0, 0, 0})) o.insert(o.end(), {0xF0, 0xF0, 0xF0, 0});
    if (!(ver < VersionAnnexe{7, 0, 0, 8})) o.insert(o.end(), notes.begin(), notes.end());
    else if (!(ver < VersionAnnexe{6, 0, 0, 0})) o.insert(o.end(), notes.begin() + 1, notes.end());
    if (!(ver < VersionAnnexe{6, 0, 0, 0}) && ver < VersionAnnexe{8, 0, 0, 0}) o.push_back(0x77);
    if (!(ver < VersionAnnexe{8, 0, 0, 0})) o.push_back(0);
    return o;
}

class Annexes : public ::testing::Test {
public:
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    int colonnes = 0;
    std::vector<std::pair<bool, int>> sauvegardes;
    std::vector<bool> sexes;
    // the column catalogue (dialogs), the menu form's copy timer (the shell) and the marks, recorded
    essai::GardesPortsBase ports_;

    void SetUp() override {
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        DialoguesDonnees.AppliquerColonneStockee = [this](const uint8_t*, bool sexe) {
            ++colonnes;
            sexes.push_back(sexe);
        };
        CoquilleDonnees.AppliquerSauvegardeAutomatique = [this](bool a, int i) { sauvegardes.push_back({a, i}); };
        InitialiserConfiguration();
        colonnes = 0;
        sauvegardes.clear();
    }
    void TearDown() override {
        InitialiserConfiguration();
        LibererTables();
    }
    QString Chemin(const QString& nom) const { return dossier.path() + "/" + nom; }
    // The base's tables, the bank empty, its idents from 1.
    static void BanqueVide() {
        LibererTables();
        DefinirTables();
        ViderBanque();
    }
    static void ViderBanque() {
        ReinitialiserBanqueAppreciations();
        UniteFamillesGeneriques().Compteur() = 0;
        UniteAppreciationsGeneriques().Compteur() = 0;
    }
    Octets Lire(const QString& nom) const {
        QFile f(Chemin(nom));
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray b = f.readAll();
        return Octets(b.begin(), b.end());
    }
    void Poser(const QString& nom, const Octets& o) {
        QFile f(Chemin(nom));
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(o.data()), qint64(o.size()));
    }
};

} // namespace

// The header's layout follows the version: N and Zentil move at 1.0.5.0; the legacy link value
// stands in place of the chronological order from 1.0.8.4 to 1.0.10.0; the half-day field only
// between 3.0.0.0 and 3.0.0.12; a first reserved byte 0 gives 9.
TEST_F(Annexes, ConfigurationAuxSeuils) {
    LireFluxConfiguration(Cfg({1, 0, 4, 0}, {{6, 2}, {8, 1}, {10, 0x0005}, {12, 7}}, 2));
    EXPECT_EQ(VersionConfiguration, (VersionAnnexe{1, 0, 4, 0}));
    EXPECT_EQ(colonnes, 2);
    // before 1.0.10.0 the pupils' sex column is shown whatever its stored row says
    EXPECT_EQ(sexes, (std::vector<bool>{true, true}));
    EXPECT_EQ(Configuration.MasquerZentil, 1);
    EXPECT_EQ(Configuration.Reserves, (std::array<uint8_t, 2>{5, 7}));
    EXPECT_EQ(Configuration.ColonnesTri[0], "");

    colonnes = 0;
    LireFluxConfiguration(Cfg({1, 0, 5, 0}, {{10, 1}, {12, 0}, {14, 3}, {16, 1}}, 1));
    EXPECT_EQ(VersionConfiguration, (VersionAnnexe{1, 0, 5, 0}));
    EXPECT_EQ(colonnes, 1);
    EXPECT_EQ(Configuration.MasquerZentil, 1);
    EXPECT_EQ(Configuration.Reserves, (std::array<uint8_t, 2>{9, 3}));
    EXPECT_EQ(Configuration.OrdreChronologique, 1);

    LireFluxConfiguration(Cfg({1, 0, 9, 0}, {{16, 0x1234}}));
    EXPECT_EQ(Configuration.OrdreChronologique, 0);
    EXPECT_EQ(Configuration.ValeurAncienneLienPeriodeService, 0x1234);

    LireFluxConfiguration(Cfg({3, 0, 0, 11}, {{20, 1}}));
    EXPECT_EQ(Configuration.DemiJourneesBrutes, 1);
    EXPECT_EQ(Configuration.ColonnesTri[5], "Co5");
    EXPECT_EQ(Configuration.CouleurAlternance, 0xF0F0F0u);
    LireFluxConfiguration(Cfg({3, 0, 0, 12}, {{20, 1}}));
    EXPECT_EQ(Configuration.DemiJourneesBrutes, 0);

    // the ranking column only from 6.0.0.0; surname first only from 9.0.0.14
    LireFluxConfiguration(Cfg({5, 0, 0, 0}, {{58, 1}, {48, 1}, {36, 1}}));
    EXPECT_EQ(Configuration.ColonneRang, 0);
    EXPECT_EQ(Configuration.GraphesRepartition, 1);
    EXPECT_EQ(Configuration.NomAvantPrenom, 0);
    EXPECT_EQ(Configuration.CorrectionOrthographique, 1);
    LireFluxConfiguration(Cfg({9, 0, 0, 14}, {{58, 1}, {48, 1}}));
    EXPECT_EQ(Configuration.ColonneRang, 1);
    EXPECT_EQ(Configuration.NomAvantPrenom, 1);
    EXPECT_EQ(Configuration.CorrectionOrthographique, 0);
    EXPECT_EQ(sauvegardes.back(), (std::pair<bool, int>{true, 4}));
}

TEST_F(Annexes, PlageEtOptionsDesNotes) {
    // a range with one day missing keeps the default, the current week
    double debut = 0, fin = 0;
    SemaineCourante(debut, fin);
    LireFluxConfiguration(Cfg({9, 0, 1, 6}, {{28, 45000}, {30, 0}}));
    EXPECT_EQ(Configuration.DebutVieScolaire, debut);
    EXPECT_EQ(Configuration.FinVieScolaire, fin);
    LireFluxConfiguration(Cfg({9, 0, 1, 6}, {{28, 45000}, {30, 45100}}));
    EXPECT_EQ(Configuration.DebutVieScolaire, 45000);
    EXPECT_EQ(Configuration.FinVieScolaire, 45100);
    const struct {
        std::array<uint8_t, 4> lu, garde;
    } cas[] = {{{1, 1, 1, 1}, {1, 1, 1, 1}}, {{2, 1, 1, 1}, {1, 0, 0, 0}}, {{0, 5, 5, 5}, {0, 5, 5, 5}}};
    for (const auto& c : cas) {
        LireFluxConfiguration(Cfg({9, 0, 1, 6}, {}, 0, c.lu));
        EXPECT_EQ(Configuration.OptionsNotes, c.garde);
    }
    // 3 bytes before 7.0.0.8: the first option becomes 1
    LireFluxConfiguration(Cfg({7, 0, 0, 7}, {}, 0, {9, 0, 1, 0}));
    EXPECT_EQ(Configuration.OptionsNotes, (std::array<uint8_t, 4>{1, 0, 1, 0}));
}

// A newer file leaves every setting at its default.
TEST_F(Annexes, ConfigurationPlusRecente) {
    LireFluxConfiguration(Cfg({9, 0, 1, 7}, {{10, 1}, {18, 1}}));
    EXPECT_EQ(Configuration.MasquerZentil, 0);
    EXPECT_EQ(Configuration.MasquerDonneesAutresProfesseurs, 0);
    EXPECT_EQ(colonnes, 0);
}

// Every cut of a file: the defaults, the file kept on disk, nothing applied from it.
TEST_F(Annexes, ConfigurationsTronquees) {
    const Octets entier = Cfg({9, 0, 1, 6}, {{10, 1}, {18, 1}}, 3);
    for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(40), size_t(65), size_t(66), size_t(66 + 108), entier.size() - 5,
                     entier.size() - 1}) {
        SCOPED_TRACE(n);
        Poser("College.cfg", Octets(entier.begin(), entier.begin() + long(n)));
        colonnes = 0;
        LireFichierConfiguration(dossier.path().toStdString(), "College.TVL");
        EXPECT_EQ(Configuration.MasquerZentil, 0);
        EXPECT_EQ(Configuration.MasquerDonneesAutresProfesseurs, 0);
        EXPECT_EQ(colonnes, 0);
        EXPECT_TRUE(QFile::exists(Chemin("College.cfg")));
    }
    // a count far beyond the file
    Octets faux = entier;
    Mot(faux, 10, 0xFFFF);
    Poser("College.cfg", faux);
    LireFichierConfiguration(dossier.path().toStdString(), "College.TVL");
    EXPECT_EQ(colonnes, 0);
    Poser("College.cfg", entier);
    LireFichierConfiguration(dossier.path().toStdString(), "College.TVL");
    EXPECT_EQ(Configuration.MasquerZentil, 1);
    EXPECT_EQ(colonnes, 3);
    EXPECT_TRUE(messages.empty());
}

// The print file: ignored when newer than the base; the printer set-ups sized by their own words.
TEST_F(Annexes, Impression) {
    int imprimantes = 0, suites = 0, defauts = 0;
    EditionsDonnees.GarderReglageImprimante = [&](const uint8_t*, size_t t) {
        EXPECT_EQ(t, 60u);
        ++imprimantes;
    };
    EditionsDonnees.LireSuite = [&](const uint8_t*, size_t t) {
        EXPECT_EQ(t, 3u);
        ++suites;
    };
    EditionsDonnees.DefautsBulletins = [&] { ++defauts; };
    Octets o(66, 0);
    Mot(o, 2, 9);
    Mot(o, 6, 1);
    Mot(o, 8, 6);
    Mot(o, 10, 1); // N1
    Mot(o, 12, 2); // N2
    o.insert(o.end(), 108, 0);
    for (int i = 0; i < 2; ++i) {
        Octets r(60, 0);
        Mot(r, 36, 50);
        Mot(r, 38, 10);
        o.insert(o.end(), r.begin(), r.end());
    }
    o.insert(o.end(), {1, 2, 3});
    LireFluxImpression(o, {9, 0, 1, 6});
    EXPECT_EQ(colonnes, 1);
    EXPECT_EQ(imprimantes, 2);
    EXPECT_EQ(suites, 1);
    EXPECT_TRUE(EstVersionFichierAnnexeAnterieure(9, 0, 1, 7));
    EXPECT_FALSE(EstVersionFichierAnnexeAnterieure(9, 0, 1, 6));

    colonnes = imprimantes = suites = 0;
    LireFluxImpression(o, {9, 0, 1, 5});
    EXPECT_EQ(colonnes + imprimantes + suites, 0);

    // a set-up whose size runs past the end: nothing taken, defaults, file kept
    Octets faux = o;
    Mot(faux, 66 + 108 + 36, 5000);
    Poser("College.imp", faux);
    LireFichierImpression(dossier.path().toStdString(), "College.TVL", {9, 0, 1, 6});
    EXPECT_EQ(colonnes + imprimantes + suites, 0);
    EXPECT_TRUE(QFile::exists(Chemin("College.imp")));
}

// The bytes of a written appraisal file: the common records, or a teacher's and the common ones.
// Read into an empty bank and written again, a file gives the same bytes.
TEST_F(Annexes, AppreciationsEcritesEtRelues) {
    BanqueVide();
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    const uint32_t identMartin = ProfesseurCourant().Ident;
    ASSERT_TRUE(CreerFamilleGenerique(0, "Travail", 0));
    const uint32_t travail = StockageNumeroRecordCourant(UniteFamillesGeneriques().Table());
    ASSERT_TRUE(CreerFamilleGenerique(9, "Vie scolaire", martin));
    const uint32_t vie = StockageNumeroRecordCourant(UniteFamillesGeneriques().Table());
    ASSERT_TRUE(CreerAppreciationGenerique(travail, "Bon travail.", 0));
    ASSERT_TRUE(CreerAppreciationGenerique(travail, "Peut mieux faire.", martin));
    ASSERT_TRUE(CreerAppreciationGenerique(vie, "Ponctuel.", martin));

    int32_t nombre = -1;
    EcrireFichierAppreciations(Chemin("Export.TVL").toStdString(), nombre, 0);
    EXPECT_EQ(nombre, 1);
    const Octets commun = Lire("Export.app");
    ASSERT_EQ(commun.size(), 66u + 64 + 272);
    EXPECT_EQ(Octets(commun.begin(), commun.begin() + 14), (Octets{0xFE, 0xFF, 9, 0, 0, 0, 1, 0, 6, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Octets(commun.begin() + 14, commun.begin() + 66), Octets(52, 0));
    EXPECT_EQ(commun[66], 1) << "the family's ident";
    EXPECT_EQ(commun[66 + 6], 7) << "its name's length";
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"Export.app"});

    EcrireFichierAppreciations(Chemin("Martin.TVL").toStdString(), nombre, martin);
    EXPECT_EQ(nombre, 3);
    const Octets complet = Lire("Martin.app");
    ASSERT_EQ(complet.size(), 66u + 2 * 64 + 3 * 272);
    EXPECT_EQ(LireU32(complet.data() + 66 + 64 + 60), identMartin) << "the owner written as the teacher's ident";

    ViderBanque();
    ASSERT_TRUE(LireFluxAppreciations(complet, true, false, martin));
    EXPECT_EQ(VersionAppreciations, (VersionAnnexe{9, 0, 1, 6}));
    EXPECT_EQ(FamillesGeneriquesNombre(), 2u);
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 3u);
    int32_t relus = 0;
    EXPECT_EQ(EcrireFluxAppreciations(relus, martin), complet);
    EXPECT_EQ(relus, 3);

    // a folder that cannot be written: nothing, and the count as it was
    nombre = -1;
    EcrireFichierAppreciations(Chemin("absent/x.TVL").toStdString(), nombre, 0);
    EXPECT_EQ(nombre, -1);
}

// Older record sizes by version.
TEST(AppreciationsTailles, ParVersion) {
    const struct {
        VersionAnnexe v;
        size_t f, a;
    } cas[] = {{{1, 1, 0, 2}, 52, 260}, {{1, 1, 0, 3}, 53, 264}, {{5, 0, 0, 0}, 60, 268}, {{6, 0, 0, 0}, 64, 272}};
    for (const auto& c : cas) {
        EXPECT_EQ(TailleFamille(c.v), c.f);
        EXPECT_EQ(TailleAppreciation(c.v), c.a);
    }
}

// Refused appraisal files: a foreign marker, a newer program's file, a file cut short. The user is
// told, the file stays, and the bank is left as it was, importing or not.
TEST_F(Annexes, AppreciationsEndommagees) {
    BanqueVide();
    ASSERT_TRUE(CreerFamilleGenerique(2, "Avant", 0));
    Octets bon(66, 0);
    bon[0] = 0xFE;
    bon[1] = 0xFF;
    Mot(bon, 2, 9);
    Mot(bon, 6, 1);
    Mot(bon, 8, 6);
    Mot(bon, 10, 2);
    Mot(bon, 12, 1);
    bon.insert(bon.end(), 2 * 64 + 272, 0x01);
    Octets recent = bon;
    Mot(recent, 8, 7);
    const struct {
        Octets o;
        bool importer;
        const char* message;
    } cas[] = {
        {Octets{0x12, 0x34, 0, 0}, false, "TvlFichierFichierInconnu"},
        {Octets{0xFE}, false, "TvlFichierFichierInconnu"},
        {recent, false, "TvlFichierAppreciationsVersionUlterieure"},
        {recent, true, "TvlFichierAppreciationsVersionUlterieure"},
        {Octets(bon.begin(), bon.begin() + 40), false, "TvlFichierInvalide"},
        {Octets(bon.begin(), bon.end() - 1), false, "TvlFichierInvalide"},
        {Octets(bon.begin(), bon.end() - 1), true, "TvlFichierInvalide"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.message);
        messages.clear();
        EchecChargementAnnexe = false;
        Poser("College.app", c.o);
        EXPECT_FALSE(LireFichierAppreciations(c.importer ? Chemin("College.app").toStdString() : dossier.path().toStdString(),
                                              c.importer, 0, "College.TVL"));
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle(c.message)});
        EXPECT_EQ(FamillesGeneriquesNombre(), 1u);
        EXPECT_TRUE(FamilleGeneriqueTrouver(2, "Avant", 0));
        EXPECT_EQ(AppreciationsGeneriquesNombre(), 0u);
        EXPECT_TRUE(EchecChargementAnnexe);
        EXPECT_TRUE(QFile::exists(Chemin("College.app")));
    }
    // the whole file: read
    Poser("College.app", bon);
    EXPECT_TRUE(LireFichierAppreciations(Chemin("College.app").toStdString(), true, 0));
    // a missing file changes nothing when importing, empties the bank when loading
    QFile::remove(Chemin("College.app"));
    EXPECT_FALSE(LireFichierAppreciations(Chemin("College.app").toStdString(), true, 0));
    EXPECT_NE(FamillesGeneriquesNombre(), 0u);
    EXPECT_TRUE(LireFichierAppreciations(dossier.path().toStdString(), false, 0, "College.TVL"));
    EXPECT_EQ(FamillesGeneriquesNombre(), 0u);
}

// A base loaded from a file older than 5.0.0.0 takes its bank from the base's ".app" beside the
// program, into an emptied bank; a newer one carries its bank and leaves the file alone.
TEST_F(Annexes, BanqueDUneBaseAncienneLueAuChargement) {
    essai::GardeCrochet<VersionFichier> version(VersionFichierLu);
    const std::string programme = win::DataFolder();
    BanqueVide();
    ASSERT_TRUE(CreerFamilleGenerique(0, "Ancienne", 0));
    ASSERT_TRUE(CreerAppreciationGenerique(StockageNumeroRecordCourant(UniteFamillesGeneriques().Table()), "Assidu.", 0));
    int32_t nombre = -1;
    EcrireFichierAppreciations(programme + "/College.TVL", nombre, 0);
    ASSERT_EQ(nombre, 1);
    const struct {
        VersionFichier v;
        bool lue;
    } cas[] = {{{4, 9, 9, 9}, true}, {{5, 0, 0, 0}, false}, {{9, 0, 1, 6}, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.v.Majeure);
        ViderBanque();
        ASSERT_TRUE(CreerFamilleGenerique(2, "Avant", 0));
        VersionFichierLu = c.v;
        messages.clear();
        LireFichiersAnnexesBase("College.TVL", dossier.path().toStdString());
        EXPECT_EQ(FamilleGeneriqueTrouver(0, "Ancienne", 0), c.lue);
        EXPECT_EQ(FamilleGeneriqueTrouver(2, "Avant", 0), !c.lue) << "the file's bank replaces the bank";
        EXPECT_EQ(AppreciationsGeneriquesNombre(), c.lue ? 1u : 0u);
        EXPECT_TRUE(messages.empty());
    }
    QFile::remove(QString::fromStdString(programme + "/College.app"));
}
