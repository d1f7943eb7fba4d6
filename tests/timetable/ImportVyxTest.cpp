// The timetable product's calendar and course files read into the staging stores, over the
// hand-written folders of tests/data/edt (their bytes written by scripts/ecrire-dbf.py from the
// descriptions there, not by the program's writer) and the year of essai::Quinzaine: grid origin
// Monday 31 August 2026, first day Tuesday 1 September, last day Sunday 4 July 2027, four places a
// day. Each case's attendu.txt holds the rows its import must stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/EssaiCours.h"

#include "controls/VclDialogue.h"
#include "platform/windows/CodePages.h"
#include "foundation/Domaine.h"
#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"
#include "tables/ElementsImport.h"
#include "tables/LectureDBase.h"
#include "lessons/TvlGrille.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "timetable/ImportVyx.h"
#include "timetable/LecteursCoursVyx.h"
#include "timetable/ListesImportVyx.h"

namespace tvl {
namespace {

using QVyx = essai::Quinzaine;

std::string DossierCasVyx(const std::string& cas) { return std::string(TVL_DONNEES_EDT) + "/" + cas; }

// "1-3,5": the weeks 1 to 52 of the set.
std::string TexteSemainesVyx(const TypeDomaineHebdomadaire& s) {
    std::string t;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!s.Contient(w)) continue;
        int32_t fin = w;
        while (fin + 1 <= 52 && s.Contient(fin + 1)) ++fin;
        if (!t.empty()) t += ',';
        t += std::to_string(w);
        if (fin > w) t += "-" + std::to_string(fin);
        w = fin;
    }
    return t;
}

using RenduLigneVyx = std::function<std::string(const void*)>;

std::string RenduCoursVyx(const void* p) {
    const auto& c = *static_cast<const LigneImportCours*>(p);
    std::ostringstream o;
    o << "ident=" << c.Ident << " place=" << c.PremierePlace << " duree=" << c.Duree << " pere=" << c.CoursParent
      << " matiere=" << c.Matiere << " numero=" << c.NumeroCours << " periode=" << int(c.GenrePeriode)
      << " parente=" << int(c.Parente) << " semaines=" << TexteSemainesVyx(c.Semaines) << " coens=" << int(c.CoEnseignement)
      << " statut=" << int(c.Statut) << " traitement=" << int(c.Traitement);
    return o.str();
}
std::string RenduRelationCoursVyx(const void* p) {
    const auto& r = *static_cast<const LigneImportRelationCours*>(p);
    std::ostringstream o;
    o << "ident=" << r.Ident << " genre=" << int(r.GenreRessource) << " matiere=" << r.Matiere << " cours=" << r.Cours
      << " ressource=" << r.Ressource;
    return o.str();
}
std::string RenduAnnulationVyx(const void* p) {
    const auto& a = *static_cast<const LigneImportAnnulationCours*>(p);
    std::ostringstream o;
    o << "ident=" << a.Ident << " cours=" << a.Cours << " cause=" << a.Cause << " semaines=" << TexteSemainesVyx(a.Semaines);
    return o.str();
}
std::string RenduSubstitutionVyx(const void* p) {
    const auto& s = *static_cast<const LigneImportCoursSubstitution*>(p);
    std::ostringstream o;
    o << "ident=" << s.Ident << " normal=" << s.CoursNormal << " substitut=" << s.CoursSubstitution
      << " semaines=" << TexteSemainesVyx(s.Semaines);
    return o.str();
}
std::string RenduPrecisionVyx(const void* p) {
    const auto& r = *static_cast<const LigneImportPrecision*>(p);
    std::ostringstream o;
    o << "ident=" << r.Ident << " relation=" << r.RelationCours << " cours=" << r.Cours << " professeur=" << r.Professeur
      << " ressource=" << r.Ressource << " genre=" << int(r.GenreRessource);
    return o.str();
}

// The stores a case's expected rows may name, with how a row is written.
struct StockageRenduVyx {
    TTableStockage** Table;
    RenduLigneVyx Rendu;
};
const std::map<std::string, StockageRenduVyx>& StockagesRendusVyx() {
    static const std::map<std::string, StockageRenduVyx> m = {
        {"ImportCours", {&ImportCours, RenduCoursVyx}},
        {"ImportRelationsCours", {&ImportRelationsCours, RenduRelationCoursVyx}},
        {"ImportAnnulationsCours", {&ImportAnnulationsCours, RenduAnnulationVyx}},
        {"ImportCoursSubstitution", {&ImportCoursSubstitution, RenduSubstitutionVyx}},
        {"ImportPrecisions", {&ImportPrecisions, RenduPrecisionVyx}},
    };
    return m;
}

std::vector<std::string> LignesStockageVyx(TTableStockage* t, const RenduLigneVyx& rendu) {
    std::vector<std::string> v;
    if (!t) return v;
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
        v.push_back(rendu(t));
    return v;
}

// The sections of attendu.txt: store name -> its lines.
std::map<std::string, std::vector<std::string>> LireAttenduVyx(const std::string& cas) {
    std::map<std::string, std::vector<std::string>> m;
    std::ifstream f(std::string(TVL_SOURCE_DONNEES_EDT) + "/" + cas + "/attendu.txt");
    std::string ligne, section;
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        if (ligne.front() == '[' && ligne.back() == ']') {
            section = ligne.substr(1, ligne.size() - 2);
            m[section];
        } else if (!section.empty()) {
            m[section].push_back(ligne);
        }
    }
    return m;
}

class LectureImportVyx : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    std::vector<std::string> messages;

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return 1;
        };
        ReinitialiserImportVyx();
        ASSERT_TRUE(StockagesImportCreer());
    }
    void TearDown() override {
        StockagesImportLiberer();
        FinaliserElementsImport();
        ReinitialiserImportVyx();
        essai::RendreBase();
    }

    void Importer(const std::string& cas, uint8_t type = kImportDonneesVyx, uint32_t donnees = kDonneesEmploiDuTemps) {
        DefinirDossierImport(DossierCasVyx(cas), type);
        ImportVyx().TypeImport = type;
        ImportVyx().DonneesAImporter = donnees;
        // as the chooser does when its folder changes: the list depends on the version
        LireVersionProduit(!EstImportPlanning(type));
        ASSERT_TRUE(ConstruireListeFichiersImport());
        LireFichiersImport();
    }

    // Every store the case's expected rows name holds exactly those rows.
    void ComparerAttendu(const std::string& cas) {
        const auto attendu = LireAttenduVyx(cas);
        ASSERT_FALSE(attendu.empty()) << cas << ": no attendu.txt";
        for (const auto& [nom, lignes] : attendu) {
            const auto s = StockagesRendusVyx().find(nom);
            ASSERT_NE(s, StockagesRendusVyx().end()) << cas << ": no rendering of " << nom;
            EXPECT_EQ(LignesStockageVyx(*s->second.Table, s->second.Rendu), lignes) << cas << ", " << nom;
        }
    }

    QVyx quinzaine;
};

// The version flags, the week shift and the week range read from each case's constants file; the
// import's first day and weeks follow the version.
TEST_F(LectureImportVyx, ConstantesParCas) {
    struct Cas {
        const char* dossier;
        bool v13, v14;
        int decalage, premiere, derniere;
        double debutImport;
        const char* semainesImport;
    };
    const double jeudi3 = QVyx::Jour(3), mardi1 = QVyx::Jour(1);
    const Cas cas[] = {
        {"v14", true, true, 0, 1, 52, jeudi3, "1-44"},
        {"v13", true, false, 0, 1, 52, jeudi3, "1-44"},
        {"v12_9", false, false, 0, 1, 52, mardi1, "1-44"},
        {"decalage-3", true, true, -3, 1, 49, jeudi3, "1-44"},
        {"decalage+2", true, true, 2, 3, 52, jeudi3, "1-44"},
        {"decalage52", true, true, -52, 0, 0, jeudi3, "1-44"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.dossier);
        Importer(c.dossier);
        const EtatImportVyx& e = ImportVyx();
        EXPECT_EQ(e.VersionVyx13, c.v13);
        EXPECT_EQ(e.VersionVyx14, c.v14);
        EXPECT_EQ(int(e.DecalageSemaines), c.decalage);
        EXPECT_EQ(e.PremiereSemaineLue, c.premiere);
        EXPECT_EQ(e.DerniereSemaineLue, c.derniere);
        EXPECT_EQ(e.DateDebutImport, c.debutImport);
        EXPECT_EQ(TexteSemainesVyx(e.SemainesImport), c.semainesImport);
        EXPECT_EQ(e.Grille.PlacesParJour, 4);
        EXPECT_EQ(e.Grille.PremierePlaceApresMidi, 2);
        EXPECT_EQ(e.Grille.NombreJoursOuvres, 5);
        EXPECT_EQ(e.Grille.Debut.size(), 5u);
        EXPECT_EQ(e.Grille.Debut[3].Texte, "11h00");
        EXPECT_EQ(e.Grille.Fin[3].Impression, false);
        EXPECT_TRUE(messages.empty()) << messages.front();
        StockagesImportLiberer();
        ASSERT_TRUE(StockagesImportCreer());
    }
}

// The staged rows of each case are those of its attendu.txt.
TEST_F(LectureImportVyx, LignesStockeesParCas) {
    for (const char* cas : {"v14", "v13", "v12_9", "decalage-3", "decalage+2", "decalage52"}) {
        SCOPED_TRACE(cas);
        Importer(cas);
        ComparerAttendu(cas);
        EXPECT_TRUE(messages.empty()) << messages.front();
        StockagesImportLiberer();
        ASSERT_TRUE(StockagesImportCreer());
    }
}

// An afternoon that would start after the day's last place starts at the last place.
TEST_F(LectureImportVyx, FinPensionEgaleAuxPlacesDuJour) {
    Importer("finpension");
    EXPECT_EQ(ImportVyx().Grille.PlacesParJour, 4);
    EXPECT_EQ(ImportVyx().Grille.PremierePlaceApresMidi, 3);
}

// The version alone, read when the chooser's folder changes: 12.9, 13 and 14, and no file at all.
TEST_F(LectureImportVyx, VersionDuProduitSeule) {
    for (const auto& [cas, v13, v14] : std::vector<std::tuple<const char*, bool, bool>>{
             {"v12_9", false, false}, {"v13", true, false}, {"v14", true, true}}) {
        SCOPED_TRACE(cas);
        DefinirDossierImport(DossierCasVyx(cas), kImportDonneesVyx);
        LireVersionProduit(true);
        EXPECT_EQ(ImportVyx().VersionVyx13, v13);
        EXPECT_EQ(ImportVyx().VersionVyx14, v14);
    }
    DefinirDossierImport(DossierCasVyx("absent"), kImportDonneesVyx);
    LireVersionProduit(true);
    EXPECT_FALSE(ImportVyx().VersionVyx13);
    // the planning product's reader takes the timetable product's file as no version of its own
    DefinirDossierImport(DossierCasVyx("v14"), kImportDonneesPlanning);
    LireVersionProduit(false);
    EXPECT_FALSE(ImportVyx().VersionVyx13);
    EXPECT_EQ(ImportVyx().DateDebutImport, QVyx::Jour(1));
    EXPECT_EQ(TableElementsImport, nullptr);
}

// Which files each version lists for the timetable: the cancellations and substitutions from 13
// on, the precisions and group-class relations before 14; the planning product's lists neither.
TEST_F(LectureImportVyx, FichiersListesSelonLaVersion) {
    auto liste = [](uint8_t type, bool v13, bool v14, uint32_t donnees) {
        ImportVyx().TypeImport = type;
        ImportVyx().DonneesAImporter = donnees;
        ImportVyx().VersionVyx13 = v13;
        ImportVyx().VersionVyx14 = v14;
        ConstruireListeFichiersImport();
        std::string t;
        for (const char* f : {"VYX_ANNULATIONCOURS.DBF", "VYX_RELATIONCOURSSUBSTITUT.DBF", "VYX_PRECISION.DBF",
                              "VYX_RELATIONRESSOURCE.DBF", "VYX_PERIODE.DBF"})
            t += ChercherElementImport(kSectionEmploiDuTemps, f) ? "1" : "0";
        return t;
    };
    DefinirDossierImport(DossierCasVyx("v14"), kImportDonneesVyx);
    EXPECT_EQ(liste(kImportDonneesVyx, false, false, kDonneesEmploiDuTemps), "00111");
    EXPECT_EQ(liste(kImportDonneesVyx, true, false, kDonneesEmploiDuTemps), "11111");
    EXPECT_EQ(liste(kImportDonneesVyx, true, true, kDonneesEmploiDuTemps), "11001");
    EXPECT_EQ(liste(kImportAutomatiqueVyx, true, true, kDonneesEmploiDuTemps), "11001");
    EXPECT_EQ(liste(kImportDonneesPlanning, false, false, kDonneesEmploiDuTemps), "00010");
    // no timetable asked: no section 0
    EXPECT_EQ(liste(kImportDonneesVyx, true, false, kDonneesProfesseurs), "00000");
    EXPECT_EQ(ImportVyx().CompteurLibellesHeures, 0);
}

// The sections of an import follow its data kinds; the teachers' section of the planning product
// leaves out the disciplines and towns.
TEST_F(LectureImportVyx, SectionsSelonLesDonnees) {
    DefinirDossierImport(DossierCasVyx("v14"), kImportDonneesVyx);
    ImportVyx().TypeImport = kImportDonneesVyx;
    ImportVyx().DonneesAImporter = kDonneesMiseAJourProfesseurs | kDonneesAbsencesProfesseurs;
    ConstruireListeFichiersImport();
    EXPECT_NE(ChercherElementImport(kSectionProfesseurs, "VYX_DISCIPLINE.DBF"), 0u);
    EXPECT_NE(ChercherElementImport(kSectionProfesseurs, "VYX_VILLE.DBF"), 0u);
    EXPECT_NE(ChercherElementImport(kSectionAbsencesProfesseurs, "VYX_ABSENCE.DBF"), 0u);
    EXPECT_NE(ChercherElementImport(kSectionAbsencesProfesseurs, "VYX_PROFESSEUR.DBF"), 0u);
    EXPECT_EQ(ChercherElementImport(kSectionEmploiDuTemps, "VYX_COURS.DBF"), 0u);
    ImportVyx().TypeImport = kImportDonneesPlanning;
    ConstruireListeFichiersImport();
    EXPECT_EQ(ChercherElementImport(kSectionProfesseurs, "VYX_DISCIPLINE.DBF"), 0u);
    EXPECT_EQ(ChercherElementImport(kSectionProfesseurs, "VYX_VILLE.DBF"), 0u);
    EXPECT_NE(ChercherElementImport(kSectionProfesseurs, "VYX_PROFESSEUR.DBF"), 0u);
}

// The build list of the timetable product: groups of groups, the components' strength as listed.
TEST_F(LectureImportVyx, ListeDeConstruction) {
    DefinirDossierImport(DossierCasVyx("v14"), kImportConstruireVyx);
    ImportVyx().TypeImport = kImportConstruireVyx;
    ImportVyx().VersionVyx13 = true;
    ConstruireListeFichiersImport();
    EXPECT_EQ(CompterGroupesImport(), 22u);
    // the groups in the order they are read and shown
    std::vector<std::pair<uint32_t, std::string>> groupes;
    ParcourirElementsImport([&](uint32_t n) {
        const std::optional<ElementImport> g = ElementImportDe(n);
        if (g && !g->EstFichier) groupes.emplace_back(g->NumeroOrdre, g->Nom.Texte());
        return false;
    });
    std::sort(groupes.begin(), groupes.end());
    std::string ordre;
    for (const auto& [o, nom] : groupes) ordre += (ordre.empty() ? "" : ", ") + nom;
    std::string attendu;
    for (const char* cle : {"Constantes", "Niveaux", "Civilites", "Regimes", "Matieres", "Disciplines", "Professeurs",
                            "AbsencesProfesseurs", "Classes", "Groupes", "Partitions", "PartiesClasse", "Precisions",
                            "RelationsGroupeClasse", "Cours", "Mefs", "RelationsClasseMef", "Services", "JoursFeries", "Eleves",
                            "PeriodeClasse", "Etablissement"})
        attendu += (attendu.empty() ? "" : ", ") + TraduireCle(std::string("ImportVyxGroupe") + cle);
    EXPECT_EQ(ordre, attendu);
    const uint32_t cours = ChercherElementImport(kSectionConstruction, TraduireCle("ImportVyxGroupeCours"));
    ASSERT_NE(cours, 0u);
    ASSERT_FALSE(CollecterComposants(cours));
    EXPECT_EQ(ComposantsForts().size(), 12u);
    EXPECT_EQ(ComposantsFaibles().size(), 1u);
    // the v14 folder holds no subject file: the courses' group is missing
    EXPECT_TRUE(EstElementManquant(cours));
    ImportVyx().TypeImport = kImportConstruirePlanning;
    ConstruireListeFichiersImport();
    EXPECT_EQ(CompterGroupesImport(), 13u);
}

// A row with the week columns of a week set it does not have, read without them: the weeks come
// from the alternation over the A weeks of the periods file.
TEST_F(LectureImportVyx, SemainesParAlternanceSansColonnes) {
    Importer("v14");
    EtatImportVyx& e = ImportVyx();
    e.Grille.SemainesA = SemainesAImpaires();
    StockagesImportLiberer();
    ASSERT_TRUE(StockagesImportCreer());
    // a course file written without D_ columns
    std::vector<uint8_t> octets;
    auto champ = [](std::vector<uint8_t>& d, const char* nom, char genre, uint8_t longueur) {
        uint8_t c[32] = {};
        std::memcpy(c, nom, std::strlen(nom));
        c[11] = uint8_t(genre);
        c[16] = longueur;
        d.insert(d.end(), c, c + 32);
    };
    const std::vector<std::tuple<const char*, char, uint8_t, std::string>> champs = {
        {"IDENT", 'N', 4, " 201"}, {"PLACE", 'N', 3, " 16"}, {"DUREE", 'N', 2, " 1"}, {"STATUT", 'C', 12, "ENSEIGNEMENT"},
        {"ETAT", 'C', 4, "POSE"}, {"PERIODE", 'C', 9, "SEMAINEA "}};
    uint16_t longueur = 1;
    for (const auto& c : champs) longueur = uint16_t(longueur + std::get<2>(c));
    const uint16_t entete = uint16_t(32 + 32 * champs.size() + 1);
    octets = {0x03, 126, 8, 28, 1, 0, 0, 0, uint8_t(entete), uint8_t(entete >> 8), uint8_t(longueur), uint8_t(longueur >> 8)};
    octets.resize(32);
    for (const auto& c : champs) champ(octets, std::get<0>(c), std::get<1>(c), std::get<2>(c));
    octets.push_back(0x0D);
    octets.push_back(' ');
    for (const auto& c : champs) octets.insert(octets.end(), std::get<3>(c).begin(), std::get<3>(c).end());
    FichierDBase f;
    ASSERT_TRUE(f.OuvrirOctets("VYX_COURS.DBF", octets)) << f.Erreur();
    f.Parcourir(LireCoursVyx);
    ASSERT_EQ(StockageNombreRecords(ImportCours), 1u);
    StockageAllerAuPremier(ImportCours, 1);
    // odd weeks, within the import's weeks
    std::string impaires;
    for (int w = 1; w <= 43; w += 2) impaires += (impaires.empty() ? "" : ",") + std::to_string(w);
    EXPECT_EQ(TexteSemainesVyx(EnregistrementCourant<LigneImportCours>(ImportCours).Semaines), impaires);
    // no TRAITAF field: treatment 0
    EXPECT_EQ(EnregistrementCourant<LigneImportCours>(ImportCours).Traitement, 0);
}

// The A weeks of the periods file land on the shifted base weeks: ahead of the product, the weeks
// before its first alternate back from it; behind it, the last weeks keep the product's week 52.
TEST_F(LectureImportVyx, SemainesADecalees) {
    auto semainesA = [] {
        std::string t;
        for (uint8_t a : ImportVyx().Grille.SemainesA) t += a ? 'A' : 'B';
        return t;
    };
    std::string impaires, paires;
    for (int w = 1; w <= 52; ++w) {
        impaires += w % 2 ? 'A' : 'B';
        paires += w % 2 ? 'B' : 'A';
    }
    Importer("v14");
    EXPECT_EQ(semainesA(), impaires);
    // product week k is base week k + 2; base weeks 2 and 1 go on alternating back from week 3 (A)
    Importer("decalage+2");
    EXPECT_EQ(semainesA(), impaires);
    // product week k is base week k - 3; base weeks 49 to 52 take product week 52's B
    Importer("decalage-3");
    EXPECT_EQ(semainesA(), paires.substr(0, 48) + "BBBB");
}

// The hour labels: every row names a sequence while its flag is set, the last row's flag stays, and
// the labels fill the day's places and its end, no further.
TEST_F(LectureImportVyx, LibellesEtSequencesDesHeures) {
    essai::GardeCrochet<bool> gardeAffichage{AffichageSequencesGrille};
    AffichageSequencesGrille = false;
    Importer("sequences");
    EXPECT_TRUE(AffichageSequencesGrille);
    std::vector<std::string> noms;
    for (const SequenceGrille& q : SequencesGrilleDansLOrdre()) noms.push_back(q.Nom.Texte());
    EXPECT_EQ(noms, (std::vector<std::string>{"M1", "M2", "S2", "S3", "S4"}));
    const GrilleImportVyx& g = ImportVyx().Grille;
    ASSERT_EQ(g.Debut.size(), 5u);
    EXPECT_EQ(g.Debut[4].Texte, "12h00");
    EXPECT_EQ(g.Fin[4].Texte, "13h00");
    EXPECT_DOUBLE_EQ(g.Debut[1].Heure, 9 / 24.0);
    EXPECT_EQ(ImportVyx().CompteurLibellesHeures, 6);
}

// A build takes the product's year: its first date is the year's and the grid's origin, its weeks
// are read unshifted, and the import starts on the first date whatever the export's date.
TEST_F(LectureImportVyx, ConstructionPrendLAnneeDuProduit) {
    Importer("construction", kImportConstruireVyx, kDonneesConstruction);
    const EtatImportVyx& e = ImportVyx();
    const double lundi14 = QVyx::Jour(14);
    EXPECT_TRUE(e.VersionVyx13);
    EXPECT_EQ(e.Grille.PremierJour, lundi14);
    EXPECT_EQ(e.Grille.DernierJour, QVyx::Jour(30, 6));
    EXPECT_EQ(e.Grille.PremierJourSemaine, 2);
    EXPECT_EQ(e.OrigineGrille, lundi14);
    EXPECT_EQ(int(e.DecalageSemaines), 0);
    EXPECT_EQ(e.PremiereSemaineLue, 1);
    EXPECT_EQ(e.DerniereSemaineLue, 52);
    EXPECT_EQ(e.DateDebutImport, lundi14);
    EXPECT_EQ(TexteSemainesVyx(e.SemainesImport), "1-42");
    EXPECT_EQ(e.Grille.DemiJournees, (std::array<uint8_t, 14>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
}

// A course file without a field its rows need: the field reads as 0, and in the mode that shows
// them, the program's mode from its start, its message comes once, not once a row.
TEST_F(LectureImportVyx, ChampManquantSignaleUneFois) {
    ASSERT_EQ(ModeErreurDBaseCourant(), ModeErreurDBase::Montrer);
    Importer("manquant");
    ASSERT_EQ(StockageNombreRecords(ImportCours), 2u);
    StockageAllerAuPremier(ImportCours, 1);
    EXPECT_EQ(EnregistrementCourant<LigneImportCours>(ImportCours).Duree, 0);
    size_t duree = 0;
    for (const std::string& m : messages) duree += m.find("DUREE") != std::string::npos;
    EXPECT_EQ(duree, 1u) << ::testing::PrintToString(messages);
}

// 29 February of a common year in the constants file, or no constants file at all: no week is
// known, so no course, cancellation or substitution is staged as if the product's weeks were the
// base's, and a course without weeks is not kept either.
TEST_F(LectureImportVyx, SansConstantesLuesAucunCours) {
    // each after an import that read its constants, whose weeks must not serve again
    for (const char* cas : {"fevrier29", "sans-constantes"}) {
        SCOPED_TRACE(cas);
        Importer("v14");
        ASSERT_TRUE(ImportVyx().ConstantesLues);
        StockagesImportLiberer();
        ASSERT_TRUE(StockagesImportCreer());
        Importer(cas);
        EXPECT_FALSE(ImportVyx().ConstantesLues);
        EXPECT_EQ(StockageNombreRecords(ImportCours), 0u);
        EXPECT_EQ(StockageNombreRecords(ImportRelationsCours), 0u);
        EXPECT_EQ(StockageNombreRecords(ImportAnnulationsCours), 0u);
        StockagesImportLiberer();
        ASSERT_TRUE(StockagesImportCreer());
    }
}

// The planning product: its version dates the export from 5.5 on, and an import of it leaves the
// courses still to place or failed, whatever their TRAITAF.
TEST_F(LectureImportVyx, ProduitDePlanning) {
    Importer("planning54", kImportDonneesPlanning);
    EXPECT_FALSE(ImportVyx().VersionVyx13);
    EXPECT_EQ(ImportVyx().DateDebutImport, QVyx::Jour(1));
    StockagesImportLiberer();
    ASSERT_TRUE(StockagesImportCreer());
    Importer("planning", kImportDonneesPlanning);
    EXPECT_FALSE(ImportVyx().VersionVyx13);
    EXPECT_EQ(ImportVyx().DateDebutImport, QVyx::Jour(3));
    ComparerAttendu("planning");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The absence grid's per-week cells are made again for the grid's weeks once the constants are read.
TEST_F(LectureImportVyx, CellulesDeLaGrilleDesAbsences) {
    essai::GardeCrochet<TypeDomaineHebdomadaire> gardeSemaines{SemainesGrilleAbsence()};
    SemainesGrilleAbsence() = essai::Semaines({3, 4, 9});
    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 1);
    Importer("v14");
    EXPECT_EQ(GrilleAbsenceNombreLignes(GrilleEcranAbsences()), 3);
    EXPECT_EQ(GrilleAbsenceSemaineLigne(GrilleEcranAbsences(), 2), 9);
    GrilleAbsenceLibererCellules(GrilleEcranAbsences());
}

// Numbers the base cannot hold: a course ident past 32 bits stops the courses file at its row (the
// rows before it stay), and a day of two thousand million places sizes nothing, the constants not
// taken.
TEST_F(LectureImportVyx, NombresHorsBornes) {
    auto conversion = [this](const char* fichier) {
        size_t n = 0;
        for (const std::string& m : messages)
            n += m.find(fichier) != std::string::npos && m.find(win::FromQString(QString::fromUtf8("être convertie"))) != std::string::npos;
        messages.clear();
        return n;
    };
    Importer("hors-bornes");
    EXPECT_EQ(conversion("VYX_COURS.DBF"), 1u);
    ASSERT_EQ(StockageNombreRecords(ImportCours), 1u);
    StockageAllerAuPremier(ImportCours, 1);
    EXPECT_EQ(EnregistrementCourant<LigneImportCours>(ImportCours).Ident, 101);
    StockagesImportLiberer();
    ASSERT_TRUE(StockagesImportCreer());
    Importer("grille-hors-bornes");
    EXPECT_EQ(conversion("VYX_CONSTANTE.DBF"), 1u);
    EXPECT_FALSE(ImportVyx().ConstantesLues);
    EXPECT_LE(ImportVyx().Grille.Debut.size(), 1441u);
    EXPECT_EQ(StockageNombreRecords(ImportCours), 0u);
}

} // namespace
} // namespace tvl
