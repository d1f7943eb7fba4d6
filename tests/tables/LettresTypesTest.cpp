// The letter templates and the letters sent: their records byte for byte in each version, the blank
// template that a base may hold, the labels unique whatever the case, the refusals of a deletion with
// their reason, and the links a deletion undoes.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CommunicationPourDonnees.h"
#include "tables/NumerosTables.h"
#include "tables/OctetsHex.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlMotifAbsence.h"

using namespace tvl;

namespace {

using essai::Disque;

std::vector<uint8_t> DisqueLettre(uint32_t ident, const std::string& libelle, uint8_t categorie, uint8_t protegee) {
    std::vector<uint8_t> d = Disque(312)
                                 .U32(0, ident)
                                 .Chaine(4, libelle)
                                 .Octet(25, categorie)
                                 .U32(28, 3)
                                 .U32(32, 8)
                                 .Chaine(36, "RETENUE.COU")
                                 .Octet(304, 1)
                                 .Octet(305, protegee);
    const double date = 46000.25;
    std::memcpy(d.data() + 296, &date, 8);
    return d;
}

class LettresTypes_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.AfficherMessageDeGenre = [this](const std::string& t, const std::string&, uint8_t) { messages.push_back(t); };
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
    static uint32_t Creer(const std::string& libelle, uint8_t categorie = kCategorieLettreDivers) {
        EXPECT_TRUE(CreerLettreType(libelle, categorie, 0, 0, libelle + ".COU", 0, true, false)) << libelle;
        return NumeroCourant(UniteLettresTypes());
    }
    static bool Aller(uint32_t numero) { return StockageAllerAuRecord(UniteLettresTypes().Table(), numero); }
    essai::GardeCrochet<decltype(ControlesDonnees.AfficherMessage)> garde_{ControlesDonnees.AfficherMessage};
    essai::GardeCrochet<decltype(ControlesDonnees.AfficherMessageDeGenre)> gardeGenre_{ControlesDonnees.AfficherMessageDeGenre};
    std::vector<std::string> messages;
};

// The 312-byte record read in each version's layout and written in the current one: version 7's
// categories moved up past the punishment kinds, version 8's protected byte turned back.
TEST_F(LettresTypes_, OctetsParVersion) {
    struct Cas {
        VersionFichier Version;
        uint8_t Categorie, Protegee, CategorieLue, ProtegeeLue;
    };
    const Cas cas[] = {
        {{9, 0, 1, 6}, 4, 1, 4, 1},  {{9, 0, 0, 0}, 19, 0, 19, 0}, {{8, 0, 2, 0}, 4, 1, 4, 0}, {{8, 5, 0, 0}, 9, 0, 9, 1},
        {{7, 0, 3, 0}, 3, 1, 8, 1},  {{7, 0, 3, 0}, 4, 0, 9, 0},   {{7, 0, 3, 0}, 10, 1, 15, 1}, {{6, 2, 0, 0}, 2, 1, 2, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version) + " category " + std::to_string(c.Categorie));
        DefinirTables();
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(DisqueLettre(7, "Retenue", c.Categorie, c.Protegee));
        LettresTypesCharger(flux, 1);
        ASSERT_TRUE(TrouverLettreTypeParIdent(7));
        const LettreType r = LettreTypeCourante();
        EXPECT_EQ(r.Categorie, c.CategorieLue);
        EXPECT_EQ(r.Protegee, c.ProtegeeLue);
        EXPECT_EQ(r.Affichee, 1) << "every template shown after a load";
        EXPECT_EQ(r.LettreSuivante, 3u);
        EXPECT_EQ(r.Delai, 8);
        EXPECT_EQ(r.Fichier.Texte(), "RETENUE.COU");
        EXPECT_EQ(r.Date, 46000.25);
        FluxBaseMemoire sortie;
        LettresTypesEnregistrer(sortie, nullptr);
        EXPECT_EQ(sortie.Octets(), DisqueLettre(7, "Retenue", c.CategorieLue, c.ProtegeeLue));
    }
}

// An older base's standard punishment templates leave the summary for their own kinds, by file
// name; "site internet" goes to the guardians before 7.0.1.2. A version 9 base is left alone.
TEST_F(LettresTypes_, MiseAJourDesAnciennesBases) {
    const auto charger = [](VersionFichier v) {
        DefinirTables();
        VersionFichierLu = v;
        std::vector<uint8_t> o;
        const std::pair<const char*, const char*> modeles[] = {
            {"Devoir supl", "DEV_SUP.COU"}, {"Retenue", "RETENUE.COU"}, {"Perso", "TIG.COU"}, {"site internet", "INTERNET.COU"}};
        uint32_t ident = 0;
        for (const auto& [libelle, fichier] : modeles) {
            ++ident;
            std::vector<uint8_t> d = Disque(312).U32(0, ident).Chaine(4, libelle).Octet(25, ident == 4 ? 5 : 3).Chaine(36, fichier)
                                         .Octet(305, ident == 3 ? 0 : 1);
            o.insert(o.end(), d.begin(), d.end());
        }
        FluxBaseMemoire flux(o);
        LettresTypesCharger(flux, 4);
        LettresTypesMettreAJourVersion();
        std::string t;
        for (uint32_t i = 1; i <= 4; ++i) t += TrouverLettreTypeParIdent(i) ? std::to_string(LettreTypeCourante().Categorie) + " " : "? ";
        return t;
    };
    EXPECT_EQ(charger({7, 0, 0, 5}), "3 4 8 12 ") << "the unprotected one stays in the summary";
    EXPECT_EQ(charger({7, 0, 1, 2}), "3 4 8 10 ");
    EXPECT_EQ(charger({9, 0, 1, 6}), "3 3 3 5 ");
}

// A base may hold templates left blank, twice even: they load beside the filled one, each with an
// ident of its own, and write back as they were read.
TEST_F(LettresTypes_, EnregistrementsVidesCharges) {
    std::vector<uint8_t> o(2 * 312, 0);
    const std::vector<uint8_t> rempli = DisqueLettre(5, "Retenue", 4, 1);
    o.insert(o.end(), rempli.begin(), rempli.end());
    FluxBaseMemoire flux(o);
    ASSERT_NO_THROW(LettresTypesCharger(flux, 3));
    ASSERT_EQ(LettresTypesCompter(), 3u);
    LettresTypesAjusterDernierIdent();
    ASSERT_TRUE(TrouverLettreTypeParIdent(5));
    EXPECT_EQ(LireLibelleLettreType(), "Retenue");
    FluxBaseMemoire sortie;
    LettresTypesEnregistrer(sortie, nullptr);
    ASSERT_EQ(sortie.Octets().size(), 3u * 312);
    EXPECT_EQ(std::vector<uint8_t>(sortie.Octets().begin() + 2 * 312, sortie.Octets().end()), rempli);
    DefinirTables();
    FluxBaseMemoire relu(sortie.Octets());
    ASSERT_NO_THROW(LettresTypesCharger(relu, 3));
    FluxBaseMemoire encore;
    LettresTypesEnregistrer(encore, nullptr);
    EXPECT_EQ(encore.Octets(), sortie.Octets());
}

// Labels are unique without regard to case and cut to 20 characters; a refused creation gives the
// counter back. The 19 standard templates are made once, and a second run adds none.
TEST_F(LettresTypes_, LibellesUniquesEtModelesParDefaut) {
    LettresTypesInitialiserParDefaut();
    LettresTypesInitialiserParDefaut();
    ASSERT_EQ(LettresTypesCompter(), 19u);
    ASSERT_TRUE(TrouverLettreTypeParIdent(10));
    EXPECT_EQ(LireLibelleLettreType(), "Bl\xE2me");
    EXPECT_TRUE(LettreTypeEstProtegee());
    EXPECT_EQ(LireLibelleCategorieLettreType(), TraduireCle("TvlLettreTypeSanctions"));
    ASSERT_TRUE(TrouverLettreTypeParIdent(19));
    EXPECT_EQ(LireLibelleCategorieLettreType(), TraduireCle("TvlLettreTypeIPR"));
    EXPECT_EQ(LibelleCategorieLettre(18), "");
    EXPECT_EQ(LibelleCategorieLettre(0x80 | 15), TraduireCle("TvlLettreTypeAbsences"));
    EXPECT_TRUE(EstLibelleLettreTypeParDefaut("TIG"));
    EXPECT_FALSE(EstLibelleLettreTypeParDefaut("tig"));
    const uint32_t compteur = UniteLettresTypes().Compteur();
    EXPECT_FALSE(CreerLettreType("RETENUE", 4, 0, 0, "X.COU", 0, true, false));
    EXPECT_EQ(UniteLettresTypes().Compteur(), compteur);
    const uint32_t longue = Creer(std::string(20, 'a') + "bcd");
    EXPECT_EQ(LireLibelleLettreType(), std::string(20, 'a'));
    EXPECT_TRUE(TrouverLettreTypeParLibelle(std::string(20, 'A') + "zzz"));
    EXPECT_EQ(NumeroCourant(UniteLettresTypes()), longue);
    EXPECT_FALSE(ModifierLibelleLettreType("Tig")) << "another template's label";
    EXPECT_TRUE(ModifierLibelleLettreType(std::string(20, 'A'))) << "its own label, in other case";
}

// A deletion refused says why, after "TvlLettreTypeSuppressionImpossible", with the last reason that
// applies; nothing is deleted. A template an absence reason names is no reason: it goes, and the
// reason loses it, as do the letters sent with it and the templates that chained to it.
TEST_F(LettresTypes_, SuppressionRefuseeAvecSaRaison) {
    const uint32_t premier = Creer("Premier envoi", 1);
    const uint32_t identPremier = LettreTypeCourante().Ident;
    const uint32_t rappel = Creer("Rappel", 1);
    ASSERT_TRUE(ModifierLettreSuivanteLettreType(identPremier) && ModifierDelaiLettreType(15));
    const std::string refus = TraduireCle("TvlLettreTypeSuppressionImpossible") + "\r\n";

    ASSERT_TRUE(Aller(premier));
    EXPECT_FALSE(SupprimerLettreType());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], refus + TraduireCle("TvlLettreTypeUtiliseeChainage"));
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    ASSERT_TRUE(CreerCourrierEnvoyeProfesseur(NumeroCourant(UniteProfesseurs()), premier, "00000001.ACO"));
    const uint32_t envoi = NumeroCourant(UniteCourriersEnvoyes());
    ASSERT_TRUE(Aller(premier));
    EXPECT_EQ(LettreTypeRaisonUtilisation(), TraduireCle("TvlLettreTypeLettreTypeUtiliseeDansCourrierEnvoye")) << "the last one";
    EXPECT_FALSE(SupprimerLettreType());
    EXPECT_EQ(LettresTypesCompter(), 2u);

    ASSERT_TRUE(Creer("Retenue", 4));
    EXPECT_EQ(LettreTypeRaisonUtilisation(), TraduireCle("TvlLettreTypeLettreTypeParDefaut"));
    EXPECT_FALSE(SupprimerLettreType());

    // the letters sent go first, the chaining one next: then it goes, with its links
    ASSERT_TRUE(SupprimerCourrierEnvoye(envoi));
    ASSERT_TRUE(MotifAbsenceCreer("Maladie"));
    ASSERT_TRUE(MotifAbsenceModifierLettreType(rappel));
    const uint32_t motif = NumeroCourant(UniteMotifsAbsence());
    ASSERT_TRUE(CreerCourrierEnvoyeProfesseur(1, premier, "00000002.ACO"));
    const uint32_t envoi2 = NumeroCourant(UniteCourriersEnvoyes());
    ASSERT_TRUE(Aller(rappel));
    EXPECT_EQ(LettreTypeRaisonUtilisation(), "");
    messages.clear();
    EXPECT_TRUE(SupprimerLettreType());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(LireEnregistrement<MotifAbsence>(motif)->LettreType, 0u);
    ASSERT_TRUE(Aller(premier));
    EXPECT_EQ(LettreTypeRaisonUtilisation(), TraduireCle("TvlLettreTypeLettreTypeUtiliseeDansCourrierEnvoye"));
    ASSERT_TRUE(SupprimerCourrierEnvoye(envoi2));
    ASSERT_TRUE(Aller(premier));
    EXPECT_TRUE(SupprimerLettreType());
    EXPECT_EQ(LettresTypesCompter(), 1u);
}

// The refusal is an information box, as the user is told why and nothing is lost.
TEST_F(LettresTypes_, RefusMontreEnInformation) {
    essai::GardeCrochet<decltype(ControlesDonnees.AfficherMessageDeGenre)> garde{ControlesDonnees.AfficherMessageDeGenre};
    std::vector<std::pair<std::string, uint8_t>> vus;
    ControlesDonnees.AfficherMessageDeGenre = [&](const std::string& t, const std::string&, uint8_t genre) { vus.emplace_back(t, genre); };
    const uint32_t premier = Creer("Premier envoi", 1);
    const uint32_t ident = LettreTypeCourante().Ident;
    Creer("Rappel", 1);
    ASSERT_TRUE(ModifierLettreSuivanteLettreType(ident));
    for (const bool suppression : {true, false}) {
        ASSERT_TRUE(Aller(premier));
        vus.clear();
        EXPECT_TRUE(suppression ? LettreTypeSuppressionImpossible() : LettreTypeModificationImpossible());
        ASSERT_EQ(vus.size(), 1u);
        EXPECT_EQ(vus[0].first, TraduireCle(suppression ? "TvlLettreTypeSuppressionImpossible" : "TvlLettreTypeModificationImpossible") +
                                    "\r\n" + TraduireCle("TvlLettreTypeUtiliseeChainage"));
        EXPECT_EQ(vus[0].second, kGenreMessageInformation);
    }
    EXPECT_TRUE(messages.empty()) << "shown once, with its genre";
}

// A deletion undoes what only names the template: the parameter that names its Ident is emptied,
// the other one kept; its file goes once the record is gone. A refused deletion, a template
// without file, or a file that another template names keeps the file.
TEST_F(LettresTypes_, SuppressionVideLesParametresEtRetireLeFichier) {
    essai::GardeCrochet<decltype(AdministrationDonnees.LettreTypeAbsenceDeMotifInconnu)> lireAbsence{AdministrationDonnees.LettreTypeAbsenceDeMotifInconnu};
    essai::GardeCrochet<decltype(AdministrationDonnees.LettreTypeRetardDeMotifInconnu)> lireRetard{AdministrationDonnees.LettreTypeRetardDeMotifInconnu};
    essai::GardeCrochet<decltype(AdministrationDonnees.ModifierLettreTypeAbsenceDeMotifInconnu)> absence_{
        AdministrationDonnees.ModifierLettreTypeAbsenceDeMotifInconnu};
    essai::GardeCrochet<decltype(AdministrationDonnees.ModifierLettreTypeRetardDeMotifInconnu)> retard_{
        AdministrationDonnees.ModifierLettreTypeRetardDeMotifInconnu};
    essai::GardeCrochet<decltype(CommunicationDonnees.SupprimerFichierCourrier)> fichier_{CommunicationDonnees.SupprimerFichierCourrier};
    uint32_t absence = 0, retard = 0;
    std::vector<std::string> supprimes;
    AdministrationDonnees.LettreTypeAbsenceDeMotifInconnu = [&] { return absence; };
    AdministrationDonnees.LettreTypeRetardDeMotifInconnu = [&] { return retard; };
    AdministrationDonnees.ModifierLettreTypeAbsenceDeMotifInconnu = [&](uint32_t i) { return absence = i, true; };
    AdministrationDonnees.ModifierLettreTypeRetardDeMotifInconnu = [&](uint32_t i) { return retard = i, true; };
    CommunicationDonnees.SupprimerFichierCourrier = [&](const std::string& nom) { return supprimes.push_back(nom), true; };
    constexpr uint32_t kAutre = 999;
    struct Cas {
        const char* quoi;
        bool absenceNomme, retardNomme, sansFichier, fichierPartage, chainee;
        bool supprimee;
    };
    const Cas cas[] = {
        {"absence parameter", true, false, false, false, false, true},
        {"lateness parameter", false, true, false, false, false, true},
        {"both parameters", true, true, false, false, false, true},
        {"no file", true, false, true, false, false, true},
        {"file of another template too", false, false, false, true, false, true},
        {"refused: chained", true, true, false, false, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DefinirTables();
        supprimes.clear();
        const uint32_t lettre = Creer("Convocation");
        const uint32_t ident = LettreTypeCourante().Ident;
        if (c.sansFichier) {
            ASSERT_TRUE(ModifierFichierPresentLettreType(false));
        }
        if (c.fichierPartage) {
            ASSERT_TRUE(CreerLettreType("Copie", kCategorieLettreDivers, 0, 0, "convocation.cou", 0, true, false));
        }
        if (c.chainee) {
            ASSERT_TRUE(CreerLettreType("Rappel", kCategorieLettreDivers, ident, 8, "Rappel.COU", 0, true, false));
        }
        absence = c.absenceNomme ? ident : kAutre;
        retard = c.retardNomme ? ident : kAutre;
        ASSERT_TRUE(Aller(lettre));
        EXPECT_EQ(SupprimerLettreType(), c.supprimee);
        EXPECT_EQ(absence, c.absenceNomme && c.supprimee ? 0u : (c.absenceNomme ? ident : kAutre));
        EXPECT_EQ(retard, c.retardNomme && c.supprimee ? 0u : (c.retardNomme ? ident : kAutre));
        const bool fichierVa = c.supprimee && !c.sansFichier && !c.fichierPartage;
        EXPECT_EQ(supprimes, fichierVa ? std::vector<std::string>{"Convocation.COU"} : std::vector<std::string>{});
    }
}

// A letter sent with a template keeps it until the template goes; it is then a free letter.
TEST_F(LettresTypes_, CourrierEnvoyeDetacheDeSonModele) {
    const uint32_t lettre = Creer("Convocation");
    ASSERT_TRUE(CreerCourrierEnvoyeResponsable("MARTIN", "Paul", lettre, "0000000123456.ACR"));
    const CourrierEnvoye r = CourrierEnvoyeCourant();
    EXPECT_EQ(r.Genre, kCourrierResponsables);
    EXPECT_EQ(r.Destinataire, 0u);
    EXPECT_EQ(r.Titre.Texte(), "MARTIN Paul");
    EXPECT_EQ(r.NomFichier.Texte(), "000000012345") << "cut to 12";
    DetacherLettreTypeDesCourriersEnvoyes(lettre);
    EXPECT_EQ(CourrierEnvoyeCourant().LettreType, 0u);
}

// A letter sent that goes, through its unit or as the base's cleaning deletes any record, takes the
// pupil file's link to it along: the next letter at its number inherits nothing.
TEST_F(LettresTypes_, CourrierSupprimeDetacheLesCommunications) {
    for (const bool nettoyage : {false, true}) {
        SCOPED_TRACE(nettoyage ? "cleaning" : "unit");
        DefinirTables();
        ASSERT_TRUE(CreerCourrierEnvoyeResponsable("MARTIN", "Paul", 0, "00000001.ACR"));
        const uint32_t courrier = NumeroCourant(UniteCourriersEnvoyes());
        Communication c;
        CommunicationVider(c);
        c.CourrierEnvoye = courrier;
        ASSERT_TRUE(CommunicationCreer(c));
        const uint32_t communication = NumeroCourant(UniteCommunications());
        ASSERT_TRUE(StockageAllerAuRecord(UniteCourriersEnvoyes().Table(), courrier));
        if (nettoyage) ASSERT_TRUE(UniteCourriersEnvoyes().Supprimer(UniteCourriersEnvoyes().Commande(3, 0)));
        else SupprimerTousCourriersEnvoyes();
        EXPECT_EQ(CourriersEnvoyesNombre(), 0u);
        EXPECT_EQ(LireEnregistrement<Communication>(communication)->CourrierEnvoye, 0u);
    }
}

// A pupil's letters: the title names the guardian written to (a missing one reads as empty text),
// the pupil's walk sees only his and lets its callback delete, the period walk takes its bounds
// inclusive and nothing when they are crossed, and the pupil's deletion takes his letters.
TEST_F(LettresTypes_, CourriersDUnEleve) {
    ASSERT_TRUE(CreerEleve("DURAND", "Lea", 0, 38000));
    const uint32_t lea = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerEleve("MOREL", "Hugo", 0, 38000));
    const uint32_t hugo = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerCourrierEnvoyeEleve(lea, 0, 1, "00000001.ACO"));
    EXPECT_EQ(CourrierEnvoyeCourant().Titre.Texte(), "  ") << "no guardians record: two spaces";
    EXPECT_EQ(CourrierEnvoyeCourant().Genre, kCourrierEleve);
    ASSERT_TRUE(CreerCourrierEnvoyeEleve(hugo, 0, 2, "00000002.ACO"));
    ASSERT_TRUE(CreerCourrierEnvoyeEleve(lea, 0, 2, "00000003.ACO"));
    ASSERT_TRUE(CreerCourrierEnvoyeResponsable("DURAND", "Marc", 0, "00000004.ACR"));

    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), lea));
    EXPECT_EQ(NombreCourriersEnvoyesEleveCourant(), 2u);
    std::vector<std::string> fichiers;
    EleveParcourirCourriersEnvoyes(
        [](void* p) {
            static_cast<std::vector<std::string>*>(p)->push_back(CourrierEnvoyeCourant().NomFichier.Texte());
            SupprimerCourrierEnvoyeCourant();
            return 0;
        },
        &fichiers);
    EXPECT_EQ(fichiers, (std::vector<std::string>{"00000001.ACO", "00000003.ACO"}));
    EXPECT_EQ(CourriersEnvoyesNombre(), 2u);

    // every letter is dated now: a period around now sees the pupils' one, crossed bounds none
    const auto compter = [](uint8_t genre, double debut, double fin) {
        uint32_t n = 0;
        CourriersEnvoyesParcourirPeriode(
            genre,
            [](void* p) {
                ++*static_cast<uint32_t*>(p);
                return 0;
            },
            &n, debut, fin);
        return n;
    };
    ASSERT_TRUE(CourriersEnvoyesTrouverParIdent(2));
    const double date = CourrierEnvoyeCourant().Date;
    EXPECT_EQ(compter(kCourrierEleve, date - 1, date), 1u) << "dated exactly at the end";
    EXPECT_EQ(compter(kCourrierEleve, date, date - 1), 0u);
    EXPECT_EQ(compter(kCourrierResponsables, date - 1, date + 1), 1u);

    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), hugo));
    SupprimerEleve();
    EXPECT_EQ(CourriersEnvoyesNombre(), 1u) << "the guardians' letter stays";
}

// The 96-byte sent letter: the recipient and the template by ident on disk, by record number in
// memory; an ident that names nothing reads 0.
TEST_F(LettresTypes_, OctetsCourrierEnvoye) {
    ASSERT_TRUE(CreerProfesseur("PREMIER", ""));
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t professeur = NumeroCourant(UniteProfesseurs());
    const uint32_t identProfesseur = ProfesseurCourant().Ident;
    Creer("Autre");
    const uint32_t lettre = Creer("Convocation");
    const uint32_t identLettre = LettreTypeCourante().Ident;
    const double date = 46001.75;
    auto disque = [&](uint32_t ident, uint8_t genre, uint32_t destinataire, uint32_t modele) {
        std::vector<uint8_t> d = Disque(96).U32(4, ident).Octet(8, genre).U32(12, destinataire).U32(24, modele)
                                     .Chaine(28, "Convocation du conseil").Chaine(79, "00000042.ACP");
        std::memcpy(d.data() + 16, &date, 8);
        return d;
    };
    std::vector<uint8_t> lu = disque(42, 1, identProfesseur, identLettre);
    lu[0] = 0x55;  // the file key and the padding are not read
    lu[93] = 0x66;
    std::vector<uint8_t> inconnu = disque(43, 1, 999, 999);
    lu.insert(lu.end(), inconnu.begin(), inconnu.end());
    FluxBaseMemoire flux(lu);
    CourriersEnvoyesCharger(flux, 2);
    ASSERT_TRUE(CourriersEnvoyesTrouverParIdent(42));
    CourrierEnvoye r = CourrierEnvoyeCourant();
    EXPECT_EQ(r.Destinataire, professeur);
    EXPECT_EQ(r.LettreType, lettre);
    EXPECT_EQ(r.Date, date);
    EXPECT_EQ(r.Titre.Texte(), "Convocation du conseil");
    ASSERT_TRUE(CourriersEnvoyesTrouverParIdent(43));
    EXPECT_EQ(CourrierEnvoyeCourant().Destinataire, 0u);
    EXPECT_EQ(CourrierEnvoyeCourant().LettreType, 0u);
    FluxBaseMemoire sortie;
    CourriersEnvoyesEnregistrer(sortie, nullptr);
    std::vector<uint8_t> attendu = disque(42, 1, identProfesseur, identLettre);
    const std::vector<uint8_t> libre = disque(43, 1, 0, 0);
    attendu.insert(attendu.end(), libre.begin(), libre.end());
    EXPECT_EQ(sortie.Octets(), attendu);
    EXPECT_EQ(CourriersEnvoyesTaille(2), 192u);
}

// The way a letter left, in byte 92 that the earlier layout wrote 0: paper for every record it wrote,
// and a record written with its way reads back the same in every other field.
TEST_F(LettresTypes_, VoieDuCourrierEnvoye) {
    const double date = 46001.75;
    // golden bytes: a mailed letter to the guardians, ident 7, no template
    std::vector<uint8_t> dore = Disque(96).U32(4, 7).Octet(8, kCourrierResponsables).Chaine(28, "MARTIN Paul").Chaine(79, "00000007.ACR")
                                    .Octet(92, kVoieCourriel);
    std::memcpy(dore.data() + 16, &date, 8);
    ASSERT_TRUE(CreerCourrierEnvoyeResponsable("MARTIN", "Paul", 0, "00000007.ACR", kVoieCourriel));
    EXPECT_EQ(CourrierEnvoyeCourant().Voie, kVoieCourriel);
    CourriersEnvoyesDefinirTable();
    {
        // the earlier layout's bytes: byte 92 zero
        std::vector<uint8_t> ancien = dore;
        ancien[92] = 0;
        std::vector<uint8_t> lus = dore;
        lus.insert(lus.end(), ancien.begin(), ancien.end());
        lus[96 + 4] = 8;
        lus.insert(lus.end(), dore.begin(), dore.end());
        lus[192 + 4] = 9;
        lus[192 + 92] = 0xC3; // no writer gives it
        FluxBaseMemoire flux(lus);
        CourriersEnvoyesCharger(flux, 3);
    }
    ASSERT_TRUE(CourriersEnvoyesTrouverParIdent(7));
    const CourrierEnvoye lu = CourrierEnvoyeCourant();
    EXPECT_EQ(lu.Voie, kVoieCourriel);
    EXPECT_EQ(lu.Genre, kCourrierResponsables);
    EXPECT_EQ(lu.Date, date);
    EXPECT_EQ(lu.Titre.Texte(), "MARTIN Paul");
    EXPECT_EQ(lu.NomFichier.Texte(), "00000007.ACR");
    ASSERT_TRUE(CourriersEnvoyesTrouverParIdent(8));
    EXPECT_EQ(CourrierEnvoyeCourant().Voie, kVoiePapier) << "the earlier layout's zero";
    EXPECT_EQ(CourrierEnvoyeCourant().Titre.Texte(), "MARTIN Paul");
    ASSERT_TRUE(CourriersEnvoyesTrouverParIdent(9));
    EXPECT_EQ(CourrierEnvoyeCourant().Voie, kVoiePapier);
    FluxBaseMemoire sortie;
    CourriersEnvoyesEnregistrer(sortie, nullptr);
    ASSERT_EQ(sortie.Octets().size(), 3u * 96);
    EXPECT_EQ(std::vector<uint8_t>(sortie.Octets().begin(), sortie.Octets().begin() + 96), dore);
    EXPECT_EQ(sortie.Octets()[96 + 92], 0);
    EXPECT_EQ(sortie.Octets()[192 + 92], 0) << "written back as paper";

    // the way of a letter by how it left
    EXPECT_EQ(VoieDeCourrier(true, false), kVoiePapier);
    EXPECT_EQ(VoieDeCourrier(false, true), kVoieCourriel);
    EXPECT_EQ(VoieDeCourrier(true, true), kVoiePapierEtCourriel);
}

} // namespace
