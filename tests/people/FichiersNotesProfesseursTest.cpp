// Les fichiers de notes des professeurs : noms longs et courts, numéros 9 → 10 et 99 → 100, motif
// du verrou, octets de l'en-tête, un verrou qui fait sauter un professeur sans arrêter les autres,
// un nom hostile gardé dans le dossier, et chaque fichier relu par le chargeur de la base.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProfesseursEssai.h"
#include "basefile/ChargementBase.h"
#include "basefile/CorrespondancesIdents.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/FichierBase.h"
#include "basefile/FluxFichierBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "people/FichiersNotesProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/CrochetsTables.h"
#include "tables/assemblage/PerimetreFichierProfesseur.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlProfesseur.h"

namespace fs = std::filesystem;

namespace tvl {
namespace {

TEST(NomsFichiersProfesseurs, NomsEtMotifs) {
    struct Cas {
        const char* base;
        const char* etab;
        bool court;
        uint32_t numero;
        const char* nom;
        const char* motif;
    } cas[] = {
        {"Dupont Marc", "College Jean Moulin", false, 1, "Dupont Marc - College Jean Moulin - 01", "Dupont Marc - College Jean Moulin - ??"},
        {"Dupont Marc", "College Jean Moulin", false, 10, "Dupont Marc - College Jean Moulin - 10", "Dupont Marc - College Jean Moulin - ??"},
        {"Dupont Marc", "College Jean Moulin", false, 99, "Dupont Marc - College Jean Moulin - 99", "Dupont Marc - College Jean Moulin - ??"},
        {"Dupont Marc", "College Jean Moulin", false, 100, "Dupont Marc - College Jean Moulin - 100", "Dupont Marc - College Jean Moulin - ???"},
        // l'établissement coupé à son premier point
        {"Dupont Marc", "Lycee St. Louis. Annexe", false, 3, "Dupont Marc - Lycee St - 03", "Dupont Marc - Lycee St - ??"},
        {"  Dupont Marc  ", "", false, 2, "Dupont Marc -  - 02", "Dupont Marc -  - ??"},
        // noms courts : ni établissement ni numéro
        {"Dupont M", "College", true, 12, "Dupont M", "Dupont M"},
        // un nom hostile ne sort pas du dossier
        {"../../etc/passwd", "x", true, 1, ".. .. etc passwd", ".. .. etc passwd"},
        {"..", "x", true, 1, "_", "_"},
        {"a/b\\c", "../up", false, 1, "a b c -  - 01", "a b c -  - ??"},
        {"Lenoir Eva", "Lycee/../x", false, 1, "Lenoir Eva - Lycee - 01", "Lenoir Eva - Lycee - ??"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.base);
        const NomsFichierProfesseur n = ConstruireNomsFichierProfesseur(c.base, c.etab, c.court, c.numero);
        EXPECT_EQ(n.Nom, c.nom);
        EXPECT_EQ(n.Motif, c.motif);
        EXPECT_EQ(n.Nom.find('/'), std::string::npos);
        EXPECT_EQ(fs::path("/d/" + n.Nom + ".dvr").parent_path(), fs::path("/d"));
    }
}

TEST(NomsFichiersProfesseurs, NumeroLuDuNom) {
    struct Cas {
        const char* chemin;
        uint32_t numero;
    } cas[] = {
        {"/tmp/Dupont Marc - College - 12.dvr", 12},
        {"Dupont Marc - College - 100.dvr", 100},
        {"Dupont M.dvr", 0},
        {"abc", 0},
        {"x1234567890.dvr", 34567890}, // huit chiffres au plus
        {"/dossier.12/nom.dvr", 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(NumeroGenerationFichierProfesseur(c.chemin), c.numero) << c.chemin;
}

TEST(NomsFichiersProfesseurs, DrapeauDeLEnTete) {
    std::string octets(68, '\0');
    octets[0] = octets[1] = '\xFF';
    octets[4 + 42] = 1;
    ErreurFichiersProfesseurs = false;
    {
        std::istringstream f(octets);
        EXPECT_EQ(LireDrapeauEnTeteFichierProfesseur(f), 1);
        EXPECT_FALSE(ErreurFichiersProfesseurs);
    }
    for (const std::string& mauvais : {std::string("\xFE\xFF") + octets.substr(2), octets.substr(0, 40), std::string()}) {
        ErreurFichiersProfesseurs = false;
        std::istringstream f(mauvais);
        EXPECT_EQ(LireDrapeauEnTeteFichierProfesseur(f), 0);
        EXPECT_TRUE(ErreurFichiersProfesseurs);
    }
    ErreurFichiersProfesseurs = false;
}

class Generation : public ::testing::Test {
public:
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    uint32_t a = 0, b = 0;

    std::string D() const { return dossier.path().toStdString(); }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*,
                                     bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        // la lecture d'un fichier de professeur connecte ce professeur : chaque essai part sans
        ReinitialiserProfesseurConnecte();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        a = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(ModifierNumeroGenerationProfesseur(9));
        ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
        b = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(ModifierNumeroGenerationProfesseur(99));
        // the school's printed name gives the files' names
        ParametresBaseCourante().NomImprime.Affecter("College Rabelais. Site B");
        MarquerBaseNonModifiee();
        ImportsEcrans.ChoisirDossier = [this](const std::string&, const LongSet&, bool, bool&, std::string&) {
            return D();
        };
    }
    void TearDown() override {
        FinaliserFichiersNotesProfesseurs();
        FermerBase();
        ReinitialiserProfesseurConnecte();
        ProcAfficherMessage = ancien;
    }
    void Generer(std::vector<uint32_t> profs) {
        LongSet e;
        LongSetInitialiser(e);
        for (uint32_t p : profs) LongSetAjouter(p, e);
        GenererFichiersProfesseurs(e, false);
        LongSetLiberer(e);
    }
    uint32_t NumeroDe(uint32_t prof) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), prof));
        return ProfesseurCourant().NumeroGeneration;
    }
    std::vector<uint8_t> Octets(const std::string& chemin, size_t n) {
        std::ifstream f(chemin, std::ios::binary);
        std::vector<uint8_t> v(n);
        f.read(reinterpret_cast<char*>(v.data()), std::streamsize(n));
        EXPECT_EQ(size_t(f.gcount()), n) << chemin;
        return v;
    }
    static uint16_t Mot(const std::vector<uint8_t>& v, size_t o) { return uint16_t(v[o] | (v[o + 1] << 8)); }
    // Un profil qui ferme au professeur la colonne du logiciel hors ligne, donc son fichier de notes.
    static void SansFichierDeNotes(uint32_t prof) {
        ASSERT_TRUE(essai::DonnerProfilProfesseur(prof, "Sans fichier " + std::to_string(prof), {}));
    }
};

TEST_F(Generation, DeuxProfesseursNumerotesEnTeteEtRelecture) {
    Generer({a, b});
    const std::string fa = D() + "/Martin Anne - College Rabelais - 10.dvr";
    const std::string fb = D() + "/Bernard Luc - College Rabelais - 100.dvr";
    ASSERT_TRUE(fs::exists(fa));
    ASSERT_TRUE(fs::exists(fb));
    EXPECT_EQ(NumeroDe(a), 10u);
    EXPECT_EQ(NumeroDe(b), 100u);
    EXPECT_TRUE(FichiersProfesseursGeneres);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("TvlFichierCopiesSucces"));
    EXPECT_EQ(LireParametreSession(kSessionBaseGenerationProfesseur), D());
    EXPECT_EQ(DernierMotifVerrouProfesseur, D() + "/Martin Anne - College Rabelais - ??.dvr");
    // le professeur Bernard passe en premier (ordre des noms) : le dernier motif est celui de Martin
    uint32_t identA = 0, identB = 0;
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    identA = ProfesseurCourant().Ident;
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), b));
    identB = ProfesseurCourant().Ident;
    for (auto [chemin, ident] : {std::pair{fa, identA}, std::pair{fb, identB}}) {
        SCOPED_TRACE(chemin);
        const auto o = Octets(chemin, 68);
        EXPECT_EQ(Mot(o, 0), 0xFFFF);
        EXPECT_EQ(Mot(o, 2), 9);
        EXPECT_EQ(Mot(o, 4), 9);
        EXPECT_EQ(Mot(o, 6), 0);
        EXPECT_EQ(Mot(o, 8), 1);
        EXPECT_EQ(Mot(o, 10), 7);
        EXPECT_EQ(Mot(o, 12), ident);
        EXPECT_EQ(Mot(o, 4 + 42), 0);
    }
    // le drapeau relu dans le dossier : 0 pour un fichier tout juste écrit
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    EXPECT_EQ(LireDrapeauFichierProfesseur(D()), 0);
    // l'en-tête de chaque fichier accepté par le lecteur des fichiers des professeurs, et la taille
    // exacte d'une base écrite en mode fichier professeur, réduite au périmètre de son professeur
    LectureFichierProfesseur = true;
    for (auto [chemin, prof] : {std::pair{fa, a}, std::pair{fb, b}}) {
        SCOPED_TRACE(chemin);
        messages.clear();
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), prof));
        int64_t attendu = 0;
        {
            GardePerimetreEcriture perimetre;
            attendu = TailleAttendueFichierBase();
        }
        EXPECT_LT(attendu, TailleAttendueFichierBase()) << "l'autre professeur reste dehors";
        FluxFichierBase flux;
        ASSERT_TRUE(flux.Ouvrir(chemin, FluxFichierBase::Mode::Lecture));
        uint32_t bits = 0;
        EXPECT_TRUE(LireEnteteBase(flux, true, &bits));
        EXPECT_EQ(bits, 0u);
        EXPECT_EQ(int64_t(fs::file_size(chemin)), attendu);
    }
    LectureFichierProfesseur = false;
    // chaque fichier relu par le chargeur en fichier professeur, dans la base ouverte : ses
    // enregistrements retrouvent ceux de la base, rien n'est doublé
    const uint32_t professeurs = UniteProfesseurs().Compter();
    for (const std::string& chemin : {fa, fb}) {
        SCOPED_TRACE(chemin);
        messages.clear();
        LectureFichierProfesseur = true;
        const bool lu = LireFichierBase(chemin);
        LectureFichierProfesseur = false;
        EXPECT_TRUE(lu);
        EXPECT_FALSE(EchecChargement);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_TRUE(BaseChargee());
        EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
    }
}

// Un fichier relu dans une base vide neuve : le professeur du fichier y paraît.
TEST_F(Generation, FichierReluDansUneBaseVide) {
    Generer({a});
    const std::string fa = D() + "/Martin Anne - College Rabelais - 10.dvr";
    ASSERT_TRUE(fs::exists(fa));
    FermerBase();
    CreerBaseVide();
    ASSERT_TRUE(BaseChargee());
    messages.clear();
    LectureFichierProfesseur = true;
    const bool lu = LireFichierBase(fa);
    LectureFichierProfesseur = false;
    EXPECT_TRUE(lu);
    EXPECT_FALSE(EchecChargement);
    EXPECT_TRUE(messages.empty()) << messages.front();
    // seul le professeur du fichier entre ; les autres professeurs du fichier restent dehors
    bool martin = false, bernard = false;
    TTableStockage* table = UniteProfesseurs().Table();
    for (bool ok = StockageAllerAuPremier(table, 1); ok; ok = StockageAllerAuSuivant(table, 1)) {
        martin = martin || ProfesseurCourant().Nom.Texte() == "Martin";
        bernard = bernard || ProfesseurCourant().Nom.Texte() == "Bernard";
    }
    EXPECT_TRUE(martin);
    EXPECT_FALSE(bernard);
}

// Relu dans la base, le fichier apparie ses idents à ceux que ses enregistrements y ont : le
// professeur du fichier, supprimé puis recréé depuis sous un autre ident, est retrouvé par son nom
// et les références lues du fichier mènent à lui ; la table de correspondance n'existe que le temps
// de la lecture.
TEST_F(Generation, LaRelectureApparieLesIdents) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    const uint32_t identFichier = ProfesseurCourant().Ident;
    Generer({a});
    const std::string fa = D() + "/Martin Anne - College Rabelais - 10.dvr";
    ASSERT_TRUE(fs::exists(fa));
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    SupprimerProfesseur();
    ASSERT_FALSE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
    const uint32_t professeurs = UniteProfesseurs().Compter();
    EXPECT_FALSE(CorrespondancesIdentsExistent());
    {
        TPorteeCorrespondancesIdents portee; // la lecture garde la table de celui qui l'a ouverte
        LectureFichierProfesseur = true;
        const bool lu = LireFichierBase(fa);
        ASSERT_TRUE(lu);
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
        const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        const uint32_t identBase = ProfesseurCourant().Ident;
        EXPECT_NE(identBase, identFichier);
        uint32_t ident = identFichier;
        EXPECT_TRUE(TraduireIdentParCorrespondance(ident, 11));
        EXPECT_EQ(ident, identBase);
        // une référence au professeur lue du fichier mène à son enregistrement d'ici
        uint32_t reference = identFichier;
        EXPECT_TRUE(ConvertirIdentEnPointeurBase(reference, UniteProfesseurs().Table()));
        EXPECT_EQ(reference, martin);
        // un ident que le fichier n'a pas apparié ne mène nulle part
        uint32_t inconnu = identFichier + 1000;
        EXPECT_FALSE(ConvertirIdentEnPointeurBase(inconnu, UniteProfesseurs().Table()));
        EXPECT_EQ(inconnu, 0u);
        LectureFichierProfesseur = false;
    }
    EXPECT_FALSE(CorrespondancesIdentsExistent());
    // relu seul, la table naît et meurt avec la lecture
    LectureFichierProfesseur = true;
    EXPECT_TRUE(LireFichierBase(fa));
    LectureFichierProfesseur = false;
    EXPECT_FALSE(CorrespondancesIdentsExistent());
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs) << "nobody doubled";
}

// La table des correspondances : unique sur (table, ident du fichier), le premier appariement
// gardé, l'ident 0 jamais apparié, rien sans table ; une portée ouverte dans une autre garde la
// table de la première.
TEST(CorrespondancesIdents, AjoutsTraductionsEtPortees) {
    uint32_t ident = 5;
    EXPECT_FALSE(AjouterCorrespondanceIdent(11, 5, 9));
    EXPECT_FALSE(TraduireIdentParCorrespondance(ident, 11));
    {
        TPorteeCorrespondancesIdents externe;
        EXPECT_TRUE(AjouterCorrespondanceIdent(11, 5, 9));
        EXPECT_FALSE(AjouterCorrespondanceIdent(11, 5, 7)) << "the first pairing stays";
        EXPECT_FALSE(AjouterCorrespondanceIdent(11, 0, 3));
        EXPECT_TRUE(AjouterCorrespondanceIdent(12, 5, 0)) << "another table, and a record the base left out";
        {
            TPorteeCorrespondancesIdents interne;
            EXPECT_EQ(NombreCorrespondancesIdents(), 2u);
        }
        ASSERT_TRUE(CorrespondancesIdentsExistent());
        const struct {
            int table;
            uint32_t lu;
            bool traduit;
            uint32_t attendu;
        } cas[] = {{11, 5, true, 9}, {12, 5, true, 0}, {11, 6, false, 6}, {13, 5, false, 5}};
        for (const auto& c : cas) {
            uint32_t i = c.lu;
            EXPECT_EQ(TraduireIdentParCorrespondance(i, c.table), c.traduit) << c.table << " " << c.lu;
            EXPECT_EQ(i, c.attendu);
        }
    }
    EXPECT_FALSE(CorrespondancesIdentsExistent());
    EXPECT_EQ(NombreCorrespondancesIdents(), 0u);
}

// Un fichier modifié par le professeur (drapeau 1) et non récupéré : la question, puis Non.
TEST_F(Generation, FichierModifieNonRecupereDemandeConfirmation) {
    Generer({a});
    const std::string fa = D() + "/Martin Anne - College Rabelais - 10.dvr";
    ASSERT_TRUE(fs::exists(fa));
    {
        std::fstream f(fa, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4 + 42);
        f.put(1);
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    EXPECT_EQ(LireDrapeauFichierProfesseur(D()), 1);
    messages.clear();
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
    };
    std::string nom = "x";
    EXPECT_FALSE(GenererFichierProfesseur(D(), nom));
    EXPECT_TRUE(nom.empty());
    EXPECT_FALSE(ErreurFichiersProfesseurs);
    EXPECT_EQ(NumeroDe(a), 10u) << "rien de généré, le numéro reste";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("La base de Martin Anne a \xE9t\xE9 modifi\xE9" "e", 0), 0u) << messages[0];
    // en régénération après import, ni question ni refus
    messages.clear();
    RegenerationApresImport = true;
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    EXPECT_TRUE(GenererFichierProfesseur(D(), nom));
    EXPECT_EQ(nom, "Martin Anne - College Rabelais - 11");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Generation, UnVerrouFaitSauterLeProfesseurEtLaSuiteContinue) {
    // le verrou du fichier de Bernard (numéro à trois chiffres : motif "???")
    std::ofstream(D() + "/Bernard Luc - College Rabelais - 100.sem").put('x');
    Generer({a, b});
    EXPECT_FALSE(fs::exists(D() + "/Bernard Luc - College Rabelais - 100.dvr"));
    EXPECT_TRUE(fs::exists(D() + "/Martin Anne - College Rabelais - 10.dvr"));
    const std::string attendu = TraduireCle("TvlFichierExportEnCoursDUtilisation");
    int verrous = 0;
    for (const std::string& m : messages) verrous += m.find(attendu) != std::string::npos ? 1 : 0;
    EXPECT_EQ(verrous, 1);
    EXPECT_EQ(messages.back(), TraduireCle("TvlFichierCopiesSucces"));
}

TEST_F(Generation, NomsCourtsEtVerrouCourt) {
    ImportsEcrans.NomsCourts = [] { return true; };
    std::ofstream(D() + "/MARTIN A.sem").put('x'); // la casse ne compte pas
    Generer({a, b});
    EXPECT_FALSE(fs::exists(D() + "/Martin A.dvr"));
    EXPECT_TRUE(fs::exists(D() + "/Bernard L.dvr"));
}

TEST_F(Generation, ProfesseursNonAutorisesEtAnnulation) {
    SansFichierDeNotes(a);
    Generer({a, b});
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlGenerationFichierProfLeProfNEstPasAutorise") + ":\r\n -Martin Anne\r\n" +
                               TraduireCle("TvlGenerationFichierProfSouhaitezVousContinuez"));
    EXPECT_FALSE(fs::exists(D() + "/Martin Anne - College Rabelais - 10.dvr"));
    EXPECT_TRUE(fs::exists(D() + "/Bernard Luc - College Rabelais - 100.dvr"));
    // aucun autorisé : l'opération est annulée, rien n'est demandé au dialogue
    messages.clear();
    SansFichierDeNotes(b);
    bool dialogue = false;
    ImportsEcrans.ChoisirDossier = [&](const std::string&, const LongSet&, bool, bool&, std::string&) {
        dialogue = true;
        return D();
    };
    Generer({a, b});
    EXPECT_FALSE(dialogue);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlGenerationFichierProfOperationAnnulee"));
}

// Deux refusés : la liste suit le parcours de l'ensemble, du dernier au premier.
TEST_F(Generation, RefusesListesDuDernierAuPremier) {
    SansFichierDeNotes(a);
    SansFichierDeNotes(b);
    ASSERT_TRUE(CreerProfesseur("Durand", "Paul"));
    const uint32_t c = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    Generer({a, b, c});
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlGenerationFichierProfLesProfsNeSontPasAutorise") +
                               ":\r\n -Bernard Luc\r\n -Martin Anne\r\n" +
                               TraduireCle("TvlGenerationFichierProfSouhaitezVousContinuez"));
    EXPECT_TRUE(fs::exists(D() + "/Durand Paul - College Rabelais - 01.dvr"));
    EXPECT_EQ(messages.back(), TraduireCle("TvlFichierCopieSucces"));
}

// La commande d'une sous-famille : ses professeurs seuls, la vue des professeurs courante.
TEST_F(Generation, ProfesseursDUneSousFamille) {
    essai::InstallerInterlocuteurLocal();
    ASSERT_TRUE(FamilleCreer(kFamilleProfesseurs, "Equipes"));
    const uint32_t f = StockageNumeroRecordCourant(UniteFamilles().Table());
    ASSERT_TRUE(SousFamilleCreer(f, "Sciences"));
    const uint32_t sf = StockageNumeroRecordCourant(UniteSousFamilles().Table());
    ASSERT_TRUE(RelationFamilleCreer(sf, b));
    const int ancienneVue = VueRessourceCourante;
    VueRessourceCourante = 0;
    GenererFichiersProfesseursSousFamille(sf);
    EXPECT_TRUE(fs::is_empty(D())) << "hors de la vue des professeurs, rien";
    VueRessourceCourante = kVueRessourceProfesseurs;
    GenererFichiersProfesseursSousFamille(sf);
    VueRessourceCourante = ancienneVue;
    TGestionnaireTypesInterlocuteur::Finaliser();
    EXPECT_TRUE(fs::exists(D() + "/Bernard Luc - College Rabelais - 100.dvr"));
    EXPECT_FALSE(fs::exists(D() + "/Martin Anne - College Rabelais - 10.dvr"));
    EXPECT_EQ(NumeroDe(a), 9u);
}

// Le dossier refuse la sonde "PFDIR" (un dossier de ce nom, occupé, ne peut être ni ôté ni recréé) :
// le message, rien de généré, le numéro inchangé ; la sonde tourne sur le dossier choisi, quel que
// soit le lecteur.
TEST_F(Generation, SondeDEcritureRefusee) {
    fs::create_directories(D() + "/PFDIR/occupe");
    Generer({a});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlFichierDisquetteProtegee"));
    EXPECT_EQ(NumeroDe(a), 9u);
    EXPECT_FALSE(fs::exists(D() + "/Martin Anne - College Rabelais - 10.dvr"));
    fs::remove_all(D() + "/PFDIR");
    messages.clear();
    Generer({a});
    EXPECT_TRUE(fs::exists(D() + "/Martin Anne - College Rabelais - 10.dvr"));
    EXPECT_FALSE(fs::exists(D() + "/PFDIR")) << "la sonde ne laisse rien";
    // un fichier de ce nom n'est jamais effacé : le dossier est dit protégé
    std::ofstream(D() + "/PFDIR") << "garder";
    messages.clear();
    Generer({a});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlFichierDisquetteProtegee"));
    EXPECT_TRUE(fs::is_regular_file(D() + "/PFDIR"));
}

// Un professeur au nom fait de séparateurs et de ".." : son fichier reste dans le dossier choisi.
TEST_F(Generation, NomHostileGardeDansLeDossier) {
    ASSERT_TRUE(CreerProfesseur("../../Evil", "/etc"));
    const uint32_t h = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    // le dossier choisi est un sous-dossier : rien ne doit paraître à côté de lui
    const std::string choisi = D() + "/choisi/profs";
    fs::create_directories(choisi);
    ImportsEcrans.ChoisirDossier = [choisi](const std::string&, const LongSet&, bool, bool&, std::string&) {
        return choisi;
    };
    Generer({h});
    std::vector<fs::path> fichiers;
    for (const auto& e : fs::recursive_directory_iterator(D())) fichiers.push_back(e.path());
    ASSERT_EQ(fichiers.size(), 3u) << "choisi, profs et le fichier";
    int dans = 0;
    fs::path fichier;
    for (const fs::path& p : fichiers)
        if (p.parent_path() == fs::path(choisi)) {
            ++dans;
            fichier = p;
        }
    ASSERT_EQ(dans, 1);
    EXPECT_EQ(fichier.extension(), ".dvr");
    // le fichier relu par le chargeur : le professeur au nom hostile y est
    FermerBase();
    CreerBaseVide();
    ASSERT_TRUE(BaseChargee());
    messages.clear();
    LectureFichierProfesseur = true;
    const bool lu = LireFichierBase(fichier.string());
    LectureFichierProfesseur = false;
    EXPECT_TRUE(lu);
    EXPECT_FALSE(EchecChargement);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(ProfesseursTrouverParNomPrenom("../../Evil", "/etc"));
}

// Ce qui arr�te la s�rie : la base modifi�e que l'utilisateur refuse d'enregistrer (rien n'est
// g�n�r�), un envoi par courrier qui �choue, une interruption de la fiche de progression ; dans
// chaque cas la s�rie s'arr�te apr�s le professeur en cours et aucun succ�s n'est annonc�.
TEST_F(Generation, CeQuiArreteLaSerie) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    ASSERT_TRUE(ModifierEmailProfesseur("anne.martin@exemple.fr", 1));
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), b));
    ASSERT_TRUE(ModifierEmailProfesseur("luc.bernard@exemple.fr", 1));
    const std::string fa = D() + "/Martin Anne - College Rabelais - 10.dvr";
    const std::string fb = D() + "/Bernard Luc - College Rabelais - 100.dvr";
    struct Cas {
        const char* nom;
        bool modifiee;        // la base modifi�e, la question d'enregistrement refus�e
        bool envoiEchoue;     // le courrier demand�, son envoi refus�
        bool interruption;    // la fiche de progression interrompue au premier fichier
        bool fichierBernard;  // le premier dans l'ordre des noms
        const char* dernier;  // la cl� du dernier message
    } cas[] = {
        {"enregistrement refuse", true, false, false, false, "TvlFichierVousDevezEnregistrer"},
        {"envoi en echec", false, true, false, true, nullptr},
        {"interruption", false, false, true, true, "TvlFichierGenerationInterrompueExcl"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (const std::string& f : {fa, fb}) fs::remove(f);
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
        ASSERT_TRUE(ModifierNumeroGenerationProfesseur(9));
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), b));
        ASSERT_TRUE(ModifierNumeroGenerationProfesseur(99));
        MarquerBaseNonModifiee();
        if (c.modifiee) FichierBaseDonnees.MarquerBaseModifiee();
        ASSERT_EQ(BaseModifiee(), c.modifiee);
        messages.clear();
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*,
                                     bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        ImportsEcrans.ChoisirDossier = [this, c](const std::string&, const LongSet&, bool, bool& courrier,
                                                 std::string&) {
            courrier = c.envoiEchoue;
            return D();
        };
        int envois = 0;
        ImportsEcrans.EnvoyerCourrier = [&](const std::string&, const std::string&, const std::string&,
                                            const std::string&) {
            ++envois;
            return false;
        };
        ImportsEcrans.AfficherFichier = [c](const std::string&) {
            if (c.interruption) InterruptionFichiersProfesseurs = true;
        };
        Generer({a, b});
        EXPECT_EQ(fs::exists(fb), c.fichierBernard);
        EXPECT_FALSE(fs::exists(fa)) << "la s�rie s'arr�te apr�s le premier";
        EXPECT_EQ(NumeroDe(a), 9u);
        EXPECT_EQ(NumeroDe(b), c.modifiee ? 99u : 100u);
        EXPECT_EQ(envois, c.envoiEchoue ? 1 : 0);
        EXPECT_EQ(ErreurFichiersProfesseurs, !c.interruption);
        for (const std::string& m : messages) {
            EXPECT_NE(m, TraduireCle("TvlFichierCopiesSucces"));
            EXPECT_NE(m, TraduireCle("TvlFichierCopieSucces"));
        }
        if (c.dernier) {
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back(), TraduireCle(c.dernier));
        }
        InterruptionFichiersProfesseurs = false;
    }
}

// Le courrier : l'archive envoy�e � la place du fichier puis effac�e, l'objet et le corps (le
// message saisi en HTML, ses fins de ligne en <BR/>), et seulement au professeur qui a une adresse.
TEST_F(Generation, EnvoiParCourrierDeLArchive) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), a));
    ASSERT_TRUE(ModifierEmailProfesseur("anne.martin@exemple.fr", 1));
    ImportsEcrans.CompresserFichiers = [] { return true; };
    ImportsEcrans.ChoisirDossier = [this](const std::string&, const LongSet&, bool, bool& courrier,
                                          std::string& message) {
        courrier = true;
        message = "Bonjour <Anne> & co\r\nFichier joint";
        return D();
    };
    std::vector<std::string> archives;
    ImportsEcrans.Compresser = [&](const std::string& chemin, std::string& archive) {
        archive = fs::path(chemin).replace_extension(".zip").string();
        std::ofstream(archive) << "zip";
        archives.push_back(archive);
        return true;
    };
    struct Envoi {
        std::string adresse, objet, corps, piece;
        bool pieceExiste;
    };
    std::vector<Envoi> envois;
    ImportsEcrans.EnvoyerCourrier = [&](const std::string& adresse, const std::string& objet,
                                        const std::string& corps, const std::string& piece) {
        envois.push_back({adresse, objet, corps, piece, fs::exists(piece)});
        return true;
    };
    std::vector<std::pair<uint32_t, bool>> historique;
    ImportsEcrans.AjouterGeneration = [&](uint32_t p, uint32_t, bool courrier, double) {
        historique.emplace_back(p, courrier);
    };
    Generer({a, b});
    ASSERT_EQ(envois.size(), 1u) << "Bernard n'a pas d'adresse";
    const Envoi& e = envois[0];
    EXPECT_EQ(e.adresse, "anne.martin@exemple.fr");
    EXPECT_EQ(e.objet.rfind(TraduireCle("TvlEmailBaseDravoFichierNotesDe") + " ", 0), 0u) << e.objet;
    EXPECT_NE(e.objet.find("Martin Anne"), std::string::npos) << e.objet;
    EXPECT_EQ(e.corps, "Bonjour &lt;Anne&gt; &amp; co<BR/>Fichier joint");
    EXPECT_EQ(e.piece, D() + "/Martin Anne - College Rabelais - 10.zip");
    EXPECT_TRUE(e.pieceExiste);
    EXPECT_FALSE(fs::exists(e.piece)) << "l'archive effac�e apr�s l'envoi";
    EXPECT_TRUE(fs::exists(D() + "/Martin Anne - College Rabelais - 10.dvr"));
    EXPECT_EQ(historique, (std::vector<std::pair<uint32_t, bool>>{{b, false}, {a, true}}));
    EXPECT_EQ(messages.back(), TraduireCle("TvlFichierCopiesSucces"));
}

} // namespace
} // namespace tvl
