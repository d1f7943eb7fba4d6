// The staged timetable made into the base's courses, over a new base a logged-in supervisor holds:
// the expansion teacher by teacher and group by group (precisions, groups made of a class's parts,
// co-teaching, study periods), the merge into an identical course, the treatments, the duplicates,
// each as a case written as the readable table of what the base holds; staged references to
// nothing skipped; the teacher absences kept in step with the product's or converted from the older
// data; and a whole import over an earlier timetable with notebook entries, through the driver and
// the re-attachment dialog answered with the mouse, compared with the expected courses, teachers,
// cancellations, substitutes and services once saved and opened again.
#include <gtest/gtest.h>

#include "../tables/EssaiCours.h"
#include "UtilisateursEssai.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheSelection.h"
#include "foundation/DateHeure.h"
#include "homework/CorrespondanceCahierTexte.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/EcnDonnee.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "timetable/CoursImportVyx.h"
#include "tables/ElementsImport.h"
#include "timetable/ImportVyx.h"
#include "timetable/StructureImportVyx.h"
#include "timetable/PiloteImportVyx.h"
#include "timetable/ListesImportVyx.h"

using namespace tvl;

namespace {

std::string TexteSemaines(const TypeDomaineHebdomadaire& s) {
    std::string t;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!s.Contient(w)) continue;
        int32_t fin = w;
        while (fin < 52 && s.Contient(fin + 1)) ++fin;
        if (!t.empty()) t += ",";
        t += fin == w ? std::to_string(w) : std::to_string(w) + "-" + std::to_string(fin);
        w = fin;
    }
    return t;
}

template <typename R>
R Record(TUniteTable& unite, uint32_t numero) {
    R r{};
    if (numero != 0) StockageLireRecord(unite.Table(), numero, &r, sizeof r);
    return r;
}
std::string NomProfesseur(uint32_t n) { return Record<Professeur>(UniteProfesseurs(), n).Nom.Texte(); }
std::string Structure(uint32_t classe, uint32_t groupe) {
    return classe ? Record<Classe>(UniteClasses(), classe).Nom.Texte() : groupe ? Record<Groupe>(UniteGroupes(), groupe).Nom.Texte() : "-";
}
std::string CodeMatiere(uint32_t n) { return n ? Record<Matiere>(UniteMatieres(), n).Code.Texte() : "-"; }
std::string Court(uint32_t cours) {
    const Cours c = Record<Cours>(UniteCours(), cours);
    std::ostringstream s;
    s << CodeMatiere(c.Matiere) << " " << Structure(c.Classe, c.Groupe) << " p" << c.Place << " st" << int(c.Statut);
    if (c.Salle.Longueur) s << " [" << c.Salle.Texte() << "]";
    return s.str();
}

// What the base holds of a timetable, as lines: each course with its teachers (their record order),
// each cancellation, substitute link, service with its weekly volume, teacher absence and notebook
// entry.
std::vector<std::string> Emploi() {
    std::vector<std::string> v;
    std::vector<uint32_t> cours;
    ParcourirNumeros(UniteCours().Table(), [&] {
        cours.push_back(CoursNumeroCourant());
        return false;
    });
    for (uint32_t n : cours) {
        const Cours c = Record<Cours>(UniteCours(), n);
        std::ostringstream s;
        s << "cours " << Court(n) << " d" << c.Duree << " q" << int(c.Quinzaine) << " s" << TexteSemaines(c.Semaines);
        if (c.IdentProduit) s << " #" << c.IdentProduit;
        s << " :";
        for (uint32_t p : ListerProfesseursDuCours(n)) s << " " << NomProfesseur(p);
        v.push_back(s.str());
    }
    ParcourirNumeros(UniteAnnulationsCours().Table(), [&] {
        const AnnulationCours a = AnnulationCoursCourante();
        std::ostringstream s;
        s << "annulation " << Court(a.Cours) << " cause=";
        if (a.Cause > 0) {
            const AbsenceProfesseur ab = Record<AbsenceProfesseur>(UniteAbsencesProfesseurs(), uint32_t(a.Cause));
            s << "absence " << NomProfesseur(ab.Professeur) << " " << ab.PremierePlace;
        } else {
            s << a.Cause;
        }
        s << " s" << TexteSemaines(a.Semaines);
        v.push_back(s.str());
        return false;
    });
    ParcourirNumeros(UniteRelationsCoursSubstitut().Table(), [&] {
        const RelationCoursSubstitut r = RelationCoursSubstitutCourante();
        v.push_back("substitut " + Court(r.CoursNormal) + " -> " + Court(r.CoursSubstitut) + " s" + TexteSemaines(r.Semaines));
        return false;
    });
    ParcourirNumeros(UniteServices().Table(), [&] {
        const Service& r = ServiceCourant();
        std::ostringstream s;
        s << "service " << CodeMatiere(r.Matiere) << " " << Structure(r.Classe, r.Groupe) << " "
          << (r.Professeur ? NomProfesseur(r.Professeur) : "-") << " vol=" << r.VolumeHoraire;
        v.push_back(s.str());
        return false;
    });
    ParcourirNumeros(UniteAbsencesProfesseurs().Table(), [&] {
        const AbsenceProfesseur& a = AbsenceProfesseurCourante();
        std::ostringstream s;
        s << "absence " << NomProfesseur(a.Professeur) << " "
          << (a.Motif ? Record<MotifAbsenceProfesseur>(UniteMotifsAbsenceProfesseur(), a.Motif).Libelle.Texte() : "-") << " "
          << a.PremierePlace << "-" << a.DernierePlace;
        v.push_back(s.str());
        return false;
    });
    ParcourirNumeros(UniteCahiersDeTexte().Table(), [&] {
        const CahierDeTexte& e = CahierDeTexteCourant();
        v.push_back("cahier " + e.Titre.Texte() + " s" + TexteSemaines(e.Semaines) + " sur " + Court(e.Cours));
        return false;
    });
    return v;
}
std::string Texte(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& l : v) t += l + "\n";
    return t;
}

// The staging rows, written as the readers leave them.
LigneImportProfesseur Prof(int32_t ident, uint32_t match) {
    LigneImportProfesseur l{};
    l.Ident = ident, l.Professeur = match, l.NombreOccurrences = 1;
    return l;
}
LigneImportMatiere Mat(int32_t ident, uint32_t match) {
    LigneImportMatiere l{};
    l.Ident = ident, l.Matiere = match, l.Couleur = 0xFFFF;
    return l;
}
LigneImportClasse Cla(int32_t ident, uint32_t match) {
    LigneImportClasse l{};
    l.Ident = ident, l.Classe = match;
    return l;
}
LigneImportGroupe Gro(int32_t ident, uint32_t match) {
    LigneImportGroupe l{};
    l.Ident = ident, l.Groupe = match;
    return l;
}
LigneImportSalle Sal(int32_t ident, const char* nom) {
    LigneImportSalle l{};
    l.Ident = ident, l.Nom.Affecter(nom);
    return l;
}
struct CoursStage {
    int32_t Ident;
    int32_t Place;
    int32_t Duree = 1;
    int32_t Matiere = 10;
    uint8_t CoEns = 0;
    uint8_t Statut = 0;
    uint8_t Traitement = 1;
    TypeDomaineHebdomadaire Semaines = essai::Semaines({1, 2, 3, 4, 5, 6});
    uint8_t Periode = 2;
    int32_t Numero = 0;
};
LigneImportCours Crs(const CoursStage& c) {
    LigneImportCours l{};
    l.Ident = c.Ident, l.PremierePlace = c.Place, l.Duree = c.Duree, l.Matiere = c.Matiere, l.CoEnseignement = c.CoEns;
    l.Statut = c.Statut, l.Traitement = c.Traitement, l.Semaines = c.Semaines, l.GenrePeriode = c.Periode, l.NumeroCours = c.Numero;
    return l;
}
LigneImportRelationCours Lien(int32_t ident, int32_t cours, uint8_t genre, int32_t ressource, int32_t matiere = 0) {
    LigneImportRelationCours l{};
    l.Ident = ident, l.Cours = cours, l.GenreRessource = genre, l.Ressource = ressource, l.Matiere = matiere;
    return l;
}
LigneImportPrecision Prec(int32_t ident, int32_t lien, uint8_t genre, int32_t ressource) {
    LigneImportPrecision l{};
    l.Ident = ident, l.RelationCours = lien, l.GenreRessource = genre, l.Ressource = ressource;
    return l;
}
LigneImportRelationRessources Rel(int32_t ident, int32_t groupe, uint8_t genre2, int32_t ressource2) {
    LigneImportRelationRessources l{};
    l.Ident = ident, l.GenreRessource1 = 1, l.Ressource1 = groupe, l.GenreRessource2 = genre2, l.Ressource2 = ressource2;
    return l;
}

constexpr uint8_t P = 0, G = 1, C = 2, PA = 3, S = 4; // resource kinds

class CoursImportVyx_ : public ::testing::Test {
public:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeDonnees{CoquilleDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<OuverturePourChargement> gardeChargement{OuvertureChargement};
    essai::GardeCrochet<OuverturePourEcriture> gardeEcriture{OuvertureEcriture};
    essai::GardeCrochet<ControlesPourDonnees> gardeControles{ControlesDonnees};
    essai::GardeCrochet<PasGrilleHoraire> gardeHoraire{GrilleHoraireBase};
    essai::GardeCrochet<EtapesImportVyx> gardeEtapes{EtapesImportVyxCourantes()};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    std::vector<std::string> messages;
    std::string chemin;
    uint32_t dupont = 0, martin = 0, petit = 0, troisA = 0, troisB = 0, lv1 = 0, lv2 = 0, maths = 0, francais = 0;

    // Three teachers, two classes, two groups, two subjects; staged as 1-3, 2 and 4, 30 and 31, 10
    // and 11, each matched; four hour-long places a day from 8h00 (Monday 0-3, Tuesday 4-7 ...).
    void Preparer() {
        if (BaseChargee()) FermerBase();
        messages.clear();
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 8, 31);
        c.DernierJour = c.PremierJour + 363;
        EcrireCalendrier(c);
        FixerOrigineGrille(c.PremierJour);
        ParametresBaseCourante().Grille.Valeurs[0] = 60;
        ParametresBaseCourante().Grille.Valeurs[1] = 1;
        ParametresBaseCourante().Grille.Valeurs[3] = 4;
        GrilleHoraireBase.MinutesParPlace = 60;
        CreerLibellesHeures();
        ConstruireLibellesHeures(8 / 24.0);
        const auto prof = [](const char* nom, uint32_t& n) {
            ASSERT_TRUE(CreerProfesseur(nom, "A"));
            n = NumeroCourant(UniteProfesseurs());
        };
        prof("DUPONT", dupont);
        prof("MARTIN", martin);
        prof("PETIT", petit);
        ASSERT_TRUE(CreerClasse("3A"));
        troisA = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerClasse("3B"));
        troisB = NumeroCourant(UniteClasses());
        ASSERT_TRUE(GroupesCreer("3A-LV1"));
        lv1 = NumeroCourant(UniteGroupes());
        ASSERT_TRUE(GroupesCreer("3A-LV2"));
        lv2 = NumeroCourant(UniteGroupes());
        ASSERT_TRUE(CreerMatiere("MATHEMATIQUES", "MATHS", 0, 0, false));
        maths = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("FRANCAIS", "FRANC", 0, 0, false));
        francais = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(StockagesImportCreer());
        ReinitialiserImportVyx();
        ImportVyx().TypeImport = kImportDonneesVyx;
        ImportVyx().DonneesAImporter = kDonneesEmploiDuTemps;
        ImportVyx().VersionVyx13 = true;
        const auto ident = [](const char* tag, uint32_t n) { return VoisineParTag(tag).IdentDe(n); };
        Stager(ImportProfesseurs, Prof(1, ident(".PRO", dupont)));
        Stager(ImportProfesseurs, Prof(2, ident(".PRO", martin)));
        Stager(ImportProfesseurs, Prof(3, ident(".PRO", petit)));
        Stager(ImportClasses, Cla(2, ident(".CLA", troisA)));
        Stager(ImportClasses, Cla(4, ident(".CLA", troisB)));
        Stager(ImportGroupes, Gro(30, ident(".GRO", lv1)));
        Stager(ImportGroupes, Gro(31, ident(".GRO", lv2)));
        Stager(ImportMatieres, Mat(10, ident(".MAT", maths)));
        Stager(ImportMatieres, Mat(11, ident(".MAT", francais)));
    }
    void SetUp() override {
        // the year and the grid live in the header, which closing the base leaves as it is
        calendrierAvant_ = LireCalendrier();
        grilleAvant_ = ParametresBaseCourante().Grille;
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrYes);
        };
        ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) { messages.push_back(texte); };
        ControlesDonnees.DemanderConfirmation = [this](const std::string& texte) {
            messages.push_back(texte);
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(Preparer());
    }
    void TearDown() override {
        StockagesImportLiberer();
        ReinitialiserImportVyx();
        if (BaseChargee()) FermerBase();
        FixerOrigineGrille(0);
        EcrireCalendrier(calendrierAvant_);
        ParametresBaseCourante().Grille = grilleAvant_;
    }
    CalendrierBase calendrierAvant_{};
    decltype(ParametresBaseCourante().Grille) grilleAvant_{};
    template <typename Ligne>
    static void Stager(TTableStockage* store, const Ligne& l) {
        ASSERT_TRUE(AjouterLigneImport(store, l));
    }
    static void Creer() {
        bool annule = true;
        CreerCoursImportes(annule);
        EXPECT_FALSE(annule);
        RecalculerVolumesServices();
    }
    static std::vector<std::string> Sans(std::vector<std::string> v, const char* prefixe) {
        v.erase(std::remove_if(v.begin(), v.end(), [&](const std::string& l) { return l.rfind(prefixe, 0) == 0; }), v.end());
        return v;
    }
    void EnregistrerEtRouvrir() {
        StockagesImportLiberer();
        chemin = dossier.path().toStdString() + "/Import.TVL";
        InstallerCrochetsFichiers();
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
    }
};

// The expansion of one staged course, case by case, into the table of what the base then holds
// (courses, teachers, services with their volumes).
TEST_F(CoursImportVyx_, UnCoursParProfesseurEtParClasseOuGroupe) {
    const struct {
        const char* Nom;
        std::function<void(CoursImportVyx_&)> Stager;
        std::vector<std::string> Attendu;
    } cas[] = {
        // three teachers, not co-taught, the class and its two parts are exactly the relations of
        // the group LV1: three courses on it, with the first, the first two, the three teachers;
        // the duplicate repair keeps the last
        {"trois professeurs, groupe fait de la classe et de ses parties",
         [](CoursImportVyx_& t) {
             t.Stager(ImportCours, Crs({100, 5}));
             for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, P, 2), Lien(3, 100, P, 3), Lien(4, 100, C, 2), Lien(5, 100, PA, 40),
                            Lien(6, 100, PA, 41)})
                 t.Stager(ImportRelationsCours, l);
             for (auto r : {Rel(1, 31, C, 2), Rel(2, 31, PA, 41), Rel(3, 31, PA, 40), Rel(4, 30, C, 2), Rel(5, 30, PA, 40)})
                 t.Stager(ImportRelationsRessources, r);
         },
         {"cours MATHS 3A-LV2 p5 st0 d1 q2 s1-6 : DUPONT MARTIN PETIT", "service MATHS 3A-LV2 DUPONT vol=1",
          "service MATHS 3A-LV2 MARTIN vol=1", "service MATHS 3A-LV2 PETIT vol=1"}},
        // co-taught, without group link: one course per class, each with the three teachers; the
        // first teacher's service only
        {"co-enseignement",
         [](CoursImportVyx_& t) {
             CoursStage c{100, 5};
             c.CoEns = 1;
             t.Stager(ImportCours, Crs(c));
             for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, P, 2), Lien(3, 100, P, 3), Lien(4, 100, C, 2), Lien(5, 100, C, 4),
                            Lien(6, 100, PA, 40)})
                 t.Stager(ImportRelationsCours, l);
         },
         {"cours MATHS 3A p5 st0 d1 q2 s1-6 : DUPONT MARTIN PETIT", "cours MATHS 3B p5 st0 d1 q2 s1-6 : DUPONT MARTIN PETIT",
          "service MATHS 3A DUPONT vol=1", "service MATHS 3B DUPONT vol=1"}},
        // each teacher's precision takes one part away: the first on LV1 alone, the second on LV2
        // with both; the rooms of each by his precision
        {"précisions",
         [](CoursImportVyx_& t) {
             t.Stager(ImportCours, Crs({100, 5}));
             for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, P, 2), Lien(4, 100, C, 2), Lien(5, 100, PA, 40), Lien(6, 100, PA, 41),
                            Lien(7, 100, S, 60), Lien(8, 100, S, 61)})
                 t.Stager(ImportRelationsCours, l);
             for (auto p : {Prec(1, 1, PA, 41), Prec(2, 2, PA, 40), Prec(3, 2, S, 61)}) t.Stager(ImportPrecisions, p);
             for (auto r : {Rel(1, 30, C, 2), Rel(2, 30, PA, 40), Rel(3, 31, C, 2), Rel(4, 31, PA, 41)})
                 t.Stager(ImportRelationsRessources, r);
             t.Stager(ImportSalles, Sal(60, "S101"));
             t.Stager(ImportSalles, Sal(61, "LABO"));
         },
         {"cours MATHS 3A-LV1 p5 st0 [S101 - LABO] d1 q2 s1-6 : DUPONT", "cours MATHS 3A-LV2 p5 st0 [LABO] d1 q2 s1-6 : DUPONT MARTIN",
          "service MATHS 3A-LV1 DUPONT vol=1", "service MATHS 3A-LV2 MARTIN vol=1"}},
        // the parts make up no staged group: nothing for either teacher
        {"parties sans groupe",
         [](CoursImportVyx_& t) {
             t.Stager(ImportCours, Crs({100, 5}));
             for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, P, 2), Lien(4, 100, C, 2), Lien(5, 100, PA, 40)})
                 t.Stager(ImportRelationsCours, l);
             t.Stager(ImportRelationsRessources, Rel(1, 30, C, 2));
         },
         {}},
        // a study period without teacher or group: once per class, the second merged into the
        // existing one without teachers; a link's own subject wins over the course's
        {"permanence",
         [](CoursImportVyx_& t) {
             Cours p{};
             p.Classe = t.troisB, p.Matiere = t.francais, p.Place = 8, p.Duree = 1, p.Quinzaine = 2, p.Statut = kCoursPermanence;
             p.Semaines = essai::Semaines({10});
             ASSERT_TRUE(CoursCreer(p));
             CoursStage c{100, 8};
             c.Statut = 3, c.Traitement = 2, c.Matiere = 11;
             t.Stager(ImportCours, Crs(c));
             for (auto l : {Lien(4, 100, C, 2), Lien(5, 100, C, 4)}) t.Stager(ImportRelationsCours, l);
             CoursStage d{101, 9};
             t.Stager(ImportCours, Crs(d));
             for (auto l : {Lien(6, 101, P, 2, 11), Lien(7, 101, C, 4)}) t.Stager(ImportRelationsCours, l);
         },
         {"cours FRANC 3B p8 st3 d1 q2 s1-6,10 :", "cours FRANC 3A p8 st3 d1 q2 s1-6 :", "cours FRANC 3B p9 st0 d1 q2 s1-6 : MARTIN",
          "service FRANC 3B MARTIN vol=1"}},
        // an equal course with weeks takes the new weeks and nothing is made; one with another
        // teacher is not equal
        {"fusion dans un cours identique",
         [](CoursImportVyx_& t) {
             Cours e{};
             e.Classe = t.troisA, e.Matiere = t.maths, e.Place = 5, e.Duree = 1, e.Quinzaine = 2, e.Semaines = essai::Semaines({20});
             ASSERT_TRUE(CoursCreer(e));
             ASSERT_TRUE(CreerRelationCoursProfesseur(CoursNumeroCourant(), t.dupont));
             e.Place = 6;
             ASSERT_TRUE(CoursCreer(e));
             ASSERT_TRUE(CreerRelationCoursProfesseur(CoursNumeroCourant(), t.martin));
             t.Stager(ImportCours, Crs({100, 5}));
             t.Stager(ImportCours, Crs({101, 6}));
             for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, C, 2), Lien(3, 101, P, 1), Lien(4, 101, C, 2)})
                 t.Stager(ImportRelationsCours, l);
         },
         {"cours MATHS 3A p5 st0 d1 q2 s1-6,20 : DUPONT", "cours MATHS 3A p6 st0 d1 q2 s20 : MARTIN",
          "cours MATHS 3A p6 st0 d1 q2 s1-6 : DUPONT", "service MATHS 3A DUPONT vol=2"}},
        // a course emptied of its weeks whose teachers meet the new ones takes the new course and
        // its teachers
        {"fusion dans un cours vidé",
         [](CoursImportVyx_& t) {
             Cours e{};
             e.Classe = t.troisA, e.Matiere = t.maths, e.Place = 5, e.Duree = 1, e.Quinzaine = 2;
             ASSERT_TRUE(CoursCreer(e));
             ASSERT_TRUE(CreerRelationCoursProfesseur(CoursNumeroCourant(), t.dupont));
             ASSERT_TRUE(CreerRelationCoursProfesseur(CoursNumeroCourant(), t.petit));
             CoursStage c{100, 5};
             c.CoEns = 1;
             t.Stager(ImportCours, Crs(c));
             for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, P, 2), Lien(4, 100, C, 2)}) t.Stager(ImportRelationsCours, l);
         },
         {"cours MATHS 3A p5 st0 d1 q2 s1-6 : DUPONT MARTIN", "service MATHS 3A DUPONT vol=1"}},
        // treatment 4: the service alone; 3: nothing; 2: the course alone; fortnightly courses count
        // half in the volume; a son takes his father's place
        {"traitements",
         [](CoursImportVyx_& t) {
             CoursStage a{100, 5}, b{101, 6}, c{102, 7}, d{103, 12}, pere{104, 16};
             a.Traitement = 4, a.Semaines = {};
             b.Traitement = 3;
             c.Traitement = 2;
             d.Periode = 0, d.Duree = 3;
             t.Stager(ImportCours, Crs(a));
             t.Stager(ImportCours, Crs(b));
             t.Stager(ImportCours, Crs(c));
             t.Stager(ImportCours, Crs(d));
             LigneImportCours p = Crs(pere), f = Crs({105, 1});
             p.Parente = 1, f.Parente = 2, f.CoursParent = 104;
             t.Stager(ImportCours, p);
             t.Stager(ImportCours, f);
             for (int32_t cours : {100, 101, 102, 103, 104, 105}) {
                 t.Stager(ImportRelationsCours, Lien(cours * 10, cours, P, 1));
                 t.Stager(ImportRelationsCours, Lien(cours * 10 + 1, cours, C, 4));
             }
         },
         {"cours MATHS 3B p7 st0 d1 q2 s1-6 : DUPONT", "cours MATHS 3B p12 st0 d3 q0 s1-6 : DUPONT",
          "cours MATHS 3B p17 st0 d1 q2 s1-6 : DUPONT", "service MATHS 3B DUPONT vol=3"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_NO_FATAL_FAILURE(Preparer());
        c.Stager(*this);
        Creer();
        EXPECT_EQ(Texte(Emploi()), Texte(c.Attendu));
        EXPECT_EQ(Texte(messages), "") << "a service made twice is kept silently";
    }
}

// A staged reference to nothing is skipped without a word, the rest is made: a link to a teacher not
// staged, a teacher matched to no teacher of the base, a subject unmatched, a class or group not
// staged, a cancellation or substitution of a course that produced nothing, an absence of an
// unmatched teacher or of a teacher the base does not hold.
TEST_F(CoursImportVyx_, UneReferenceANeantEstIgnoree) {
    ImportVyx().DonneesAImporter |= kDonneesAbsencesProfesseurs;
    Stager(ImportProfesseurs, Prof(5, 999999));
    Stager(ImportMatieres, Mat(12, 0));
    for (int32_t i = 100; i <= 105; ++i) Stager(ImportCours, Crs({i, int32_t(i - 100)}));
    for (auto l : {Lien(1, 100, P, 9), Lien(2, 100, C, 2),               // teacher not staged
                   Lien(3, 101, P, 5), Lien(4, 101, C, 2),               // matched to nothing
                   Lien(5, 102, P, 1, 12), Lien(6, 102, C, 2),           // the link's subject unmatched
                   Lien(7, 103, P, 1), Lien(8, 103, C, 77), Lien(9, 103, G, 78), // class and group not staged
                   Lien(10, 104, P, 1), Lien(11, 104, C, 2)})           // the one that is made
        Stager(ImportRelationsCours, l);
    LigneImportAnnulationCours a{};
    a.Ident = 1, a.Cours = 100, a.Semaines = essai::Semaines({2});
    Stager(ImportAnnulationsCours, a);
    a.Ident = 2, a.Cours = 104, a.Cause = 55; // no such staged absence: no cause
    Stager(ImportAnnulationsCours, a);
    LigneImportCoursSubstitution s{};
    s.Ident = 1, s.CoursNormal = 104, s.CoursSubstitution = 105, s.Semaines = essai::Semaines({3});
    Stager(ImportCoursSubstitution, s);
    LigneImportAbsenceProfesseur ab{};
    ab.Ident = 1, ab.IdentProfesseur = 9, ab.PremierePlace = 4, ab.DernierePlace = 5;
    Stager(ImportAbsencesProfesseurs, ab);
    ab.Ident = 2, ab.IdentProfesseur = 5;
    Stager(ImportAbsencesProfesseurs, ab);
    ImporterAbsencesProfesseursVyx();
    Creer();
    EXPECT_EQ(Texte(Emploi()), Texte({"cours MATHS 3A p4 st0 d1 q2 s1-6 : DUPONT", "annulation MATHS 3A p4 st0 cause=0 s2",
                                      "service MATHS 3A DUPONT vol=1"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(CoursProduitParCoursImporte(100), 0u);
    EXPECT_NE(CoursProduitParCoursImporte(104), 0u);
}

// The current product's absences are the whole list: one the base has with another end is set, one
// it lacks is made (its reason made from the staged one), one it has that the product no longer has
// is deleted; a cancellation caused by a staged absence names the base's.
TEST_F(CoursImportVyx_, AbsencesAuRythmeDuProduit) {
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Maladie", 255, kGenreMotifPersonnel));
    const uint32_t maladie = NumeroCourant(UniteMotifsAbsenceProfesseur());
    const uint32_t identMaladie = MotifAbsenceProfesseurCourant().Ident;
    for (auto [prof, premiere, derniere] : {std::tuple{dupont, 4, 5}, std::tuple{martin, 8, 9}}) {
        AbsenceProfesseur r{};
        r.Professeur = prof, r.Motif = maladie, r.PremierePlace = premiere, r.DernierePlace = derniere;
        ASSERT_TRUE(CreerAbsenceProfesseur(r));
    }
    LigneImportMotifAbsence m{};
    m.Ident = 1, m.Motif = identMaladie, m.Libelle.Affecter("Maladie");
    Stager(ImportMotifsAbsence, m);
    m.Ident = 2, m.Motif = 0, m.Libelle.Affecter("Stage"), m.Couleur = 0xFFFF;
    Stager(ImportMotifsAbsence, m);
    LigneImportAbsenceProfesseur ab{};
    ab.Ident = 7, ab.IdentProfesseur = 1, ab.IdentMotif = 1, ab.PremierePlace = 4, ab.DernierePlace = 7;
    Stager(ImportAbsencesProfesseurs, ab);
    ab.Ident = 8, ab.IdentProfesseur = 3, ab.IdentMotif = 2, ab.PremierePlace = 12, ab.DernierePlace = 12;
    Stager(ImportAbsencesProfesseurs, ab);
    ImporterAbsencesProfesseursVyx();
    Stager(ImportCours, Crs({100, 5}));
    for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, C, 2)}) Stager(ImportRelationsCours, l);
    LigneImportAnnulationCours a{};
    a.Ident = 1, a.Cours = 100, a.Cause = 7, a.Semaines = essai::Semaines({2, 3});
    Stager(ImportAnnulationsCours, a);
    a.Ident = 2, a.Semaines = essai::Semaines({5});
    Stager(ImportAnnulationsCours, a);
    Creer();
    EXPECT_EQ(Texte(Sans(Emploi(), "service")),
              Texte({"cours MATHS 3A p5 st0 d1 q2 s1-6 : DUPONT", "annulation MATHS 3A p5 st0 cause=absence DUPONT 4 s2-3,5",
                     "absence DUPONT Maladie 4-7", "absence PETIT Stage 12-12"}));
    EnregistrerEtRouvrir();
    EXPECT_EQ(Texte(Sans(Emploi(), "service")),
              Texte({"cours MATHS 3A p5 st0 d1 q2 s1-6 : DUPONT", "annulation MATHS 3A p5 st0 cause=absence DUPONT 4 s2-3,5",
                     "absence DUPONT Maladie 4-7", "absence PETIT Stage 12-12"}));
}

// Without the teacher absences in the import, a cancellation caused by a staged absence still names
// the base's absence of that teacher, reason and first place: the staged absence holds the matched
// idents as the reader left them, not the records (idents and record numbers differ here).
TEST_F(CoursImportVyx_, UneAnnulationSansImportDesAbsencesTrouveSaCause) {
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Stage", 0, kGenreMotifPersonnel));
    SupprimerMotifAbsenceProfesseur();
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Maladie", 255, kGenreMotifPersonnel));
    const uint32_t maladie = NumeroCourant(UniteMotifsAbsenceProfesseur());
    const uint32_t identMaladie = MotifAbsenceProfesseurCourant().Ident;
    const uint32_t identMartin = VoisineParTag(".PRO").IdentDe(martin);
    ASSERT_TRUE(identMaladie != maladie || identMartin != martin) << "the case needs idents that are not record numbers";
    AbsenceProfesseur r{};
    r.Professeur = martin, r.Motif = maladie, r.PremierePlace = 4, r.DernierePlace = 7;
    ASSERT_TRUE(CreerAbsenceProfesseur(r));
    LigneImportMotifAbsence m{};
    m.Ident = 1, m.Motif = identMaladie, m.Libelle.Affecter("Maladie");
    Stager(ImportMotifsAbsence, m);
    LigneImportAbsenceProfesseur ab{};
    ab.Ident = 7, ab.IdentProfesseur = 2, ab.Professeur = identMartin, ab.IdentMotif = 1, ab.Motif = identMaladie;
    ab.PremierePlace = 4, ab.DernierePlace = 7;
    Stager(ImportAbsencesProfesseurs, ab);
    Stager(ImportCours, Crs({100, 5}));
    for (auto l : {Lien(1, 100, P, 2), Lien(2, 100, C, 2)}) Stager(ImportRelationsCours, l);
    LigneImportAnnulationCours a{};
    a.Ident = 1, a.Cours = 100, a.Cause = 7, a.Semaines = essai::Semaines({2});
    Stager(ImportAnnulationsCours, a);
    Creer();
    EXPECT_EQ(Texte(Sans(Emploi(), "service")),
              Texte({"cours MATHS 3A p5 st0 d1 q2 s1-6 : MARTIN", "annulation MATHS 3A p5 st0 cause=absence MARTIN 4 s2",
                     "absence MARTIN Maladie 4-7"}));
}

// The older product's absences go through the conversion of old-style absences: the absent
// teacher's course of that Tuesday is cancelled in week 2 for the absence, and a replacement course
// of the substitute named stands in for it that week.
TEST_F(CoursImportVyx_, AbsencesDesDonneesAnciennesConverties) {
    ImportVyx().VersionVyx13 = false;
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Maladie", 255, kGenreMotifPersonnel));
    LigneImportMotifAbsence m{};
    m.Ident = 1, m.Motif = MotifAbsenceProfesseurCourant().Ident, m.Libelle.Affecter("Maladie");
    Stager(ImportMotifsAbsence, m);
    Stager(ImportCours, Crs({100, 5}));
    for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, C, 2)}) Stager(ImportRelationsCours, l);
    Creer();
    // Tuesday 8 September (week 2), the whole day, MARTIN replacing
    LigneImportAbsenceProfesseur ab{};
    ab.Ident = 7, ab.IdentProfesseur = 1, ab.IdentMotif = 1, ab.IdentRemplacant = 2;
    ab.PremierePlace = int32_t(ConvertirPlaceSemaineEnPlace(4, 2)), ab.DernierePlace = ab.PremierePlace + 3;
    Stager(ImportAbsencesProfesseurs, ab);
    ImporterAbsencesProfesseursVyx();
    const std::string p = std::to_string(ab.PremierePlace);
    EXPECT_EQ(Texte(Sans(Emploi(), "service")),
              Texte({"cours MATHS 3A p5 st0 d1 q2 s1-6 : DUPONT", "cours MATHS 3A p5 st2 d1 q2 s2 : MARTIN",
                     "annulation MATHS 3A p5 st0 cause=absence DUPONT " + p + " s2", "substitut MATHS 3A p5 st0 -> MATHS 3A p5 st2 s2",
                     "absence DUPONT Maladie " + p + "-" + std::to_string(ab.DernierePlace)}));
}

} // namespace

namespace {

TFicheCorrespondanceCahierTexte* FicheCCT() { return FicheCorrespondanceCahierTexte; }
TVyxStringList* ListeCCT() { return FicheCCT()->ListeCorrespondanceCDT->Liste; }
int LigneAncienCours(uint32_t cours) {
    for (int row = ListeCCT()->FixedRows(); row < ListeCCT()->RowCount(); ++row)
        if (const auto* l = FicheCCT()->LigneDeRang(row); l && l->LigneAncienCours && l->AncienCours == cours) return row;
    return 0;
}
void CliquerCCT(const std::string& colonne, int row) {
    const int c = ListeCCT()->LirePositionAfficheeColonne(ListeCCT()->LireNumeroColonne(colonne)) - 1;
    vcl::TRect r;
    ListeCCT()->RectangleCellule(c, row, r);
    QTest::mouseClick(ListeCCT()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
}
void CliquerBouton(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The chooser of the old course's row opened with the mouse and its proposal taken.
void ChoisirProposition(uint32_t ancien) {
    int fait = 0;
    test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
        ++fait;
        CliquerBouton(d->BoutonValider);
    });
    ASSERT_GT(LigneAncienCours(ancien), 0);
    CliquerCCT("ClasseNouveauCours", LigneAncienCours(ancien));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fait != 0; }, 30000));
    EXPECT_EQ(fait, 1);
}

} // namespace

// A new timetable over the year's earlier one, through the driver: the old courses give up the
// weeks the import covers; the new Thursday maths is the old one and takes its weeks back with its
// notebook entry; the Tuesday's maths moves to another room, a new course, where the supervisor
// moves the old Tuesday's entries; the Thursday in room S1 is gone and its entry is merged into the
// one the Thursday already holds; the Monday French is gone and its entry deleted; the Friday
// French, without entries, is deleted. With the current product's data: a study period replacing
// the Thursday in week 6, cancelled by DUPONT's absence and without cause; one service with its
// volume. The same once saved and opened again.
TEST_F(CoursImportVyx_, UnImportSurUnEmploiDuTempsAvecCahiers) {
    const auto ancien = [&](uint32_t matiere, uint32_t place, const char* salle, uint32_t professeur) {
        Cours r{};
        r.Classe = troisA, r.Matiere = matiere, r.Place = place, r.Duree = 1, r.Quinzaine = 2, r.Salle.Affecter(salle);
        for (int32_t w = 1; w <= 40; ++w) r.Semaines.Ajouter(w);
        EXPECT_TRUE(CoursCreer(r));
        const uint32_t c = CoursNumeroCourant();
        EXPECT_TRUE(CreerRelationCoursProfesseur(c, professeur));
        return c;
    };
    const uint32_t mardi = ancien(maths, 5, "", dupont), jeudiS1 = ancien(maths, 13, "S1", dupont), jeudi = ancien(maths, 13, "", dupont);
    const uint32_t lundi = ancien(francais, 1, "", martin);
    ancien(francais, 17, "", martin);
    const auto entree = [](const char* titre, uint32_t cours, int32_t semaine) {
        EXPECT_TRUE(CreerCahierDeTexte(titre, cours, essai::Semaines({semaine})));
        return CahierDeTexteNumeroCourant();
    };
    const uint32_t fractions = entree("Fractions", mardi, 3);
    entree("Fractions (suite)", mardi, 4);
    entree("Triangles", jeudiS1, 3);
    entree("Existant", jeudi, 3);
    const uint32_t lecture = entree("Lecture", lundi, 5);
    const double echeance = EncoderDate(2026, 9, 30);
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", 0, fractions, echeance));
    ASSERT_TRUE(CreerTravailAFaire("Apprendre", 0, lecture, echeance));

    EtatImportVyx& imp = ImportVyx();
    imp.DonneesAImporter = kDonneesEmploiDuTemps | kDonneesAbsencesProfesseurs;
    imp.DebutProduit = OrigineGrille();
    imp.Grille.JoursOuvres = ParametresBaseCourante().JoursOuvres;
    imp.Grille.PremierJourSemaine = PremierJourSemaineGrille();
    imp.DateDebutImport = LireCalendrier().PremierJour;
    for (int32_t w = 1; w <= 52; ++w) imp.SemainesImport.Ajouter(w);
    TypeDomaineHebdomadaire annee{};
    for (int32_t w = 1; w <= 40; ++w) annee.Ajouter(w);
    const auto cours = [&](int32_t ident, int32_t place, uint8_t statut, TypeDomaineHebdomadaire semaines) {
        CoursStage c{ident, place};
        c.Statut = statut, c.Traitement = statut == 3 ? 2 : 0, c.Semaines = semaines;
        Stager(ImportCours, Crs(c));
    };
    cours(100, 5, 0, annee);
    cours(101, 13, 0, annee);
    cours(102, 13, 3, essai::Semaines({6}));
    for (auto l : {Lien(1, 100, P, 1), Lien(2, 100, C, 2), Lien(3, 100, S, 60), Lien(4, 101, P, 1), Lien(5, 101, C, 2),
                   Lien(6, 102, P, 3), Lien(7, 102, C, 2)})
        Stager(ImportRelationsCours, l);
    Stager(ImportSalles, Sal(60, "S2"));
    LigneImportMotifAbsence m{};
    m.Ident = 1, m.Libelle.Affecter("Maladie"), m.Genre = 1, m.Couleur = 255;
    Stager(ImportMotifsAbsence, m);
    const int32_t placeJeudi6 = int32_t(ConvertirPlaceSemaineEnPlace(13, 6));
    LigneImportAbsenceProfesseur ab{};
    ab.Ident = 9, ab.IdentProfesseur = 1, ab.IdentMotif = 1, ab.PremierePlace = placeJeudi6, ab.DernierePlace = placeJeudi6;
    Stager(ImportAbsencesProfesseurs, ab);
    LigneImportAnnulationCours a{};
    a.Ident = 1, a.Cours = 101, a.Cause = 0, a.Semaines = essai::Semaines({6});
    Stager(ImportAnnulationsCours, a);
    a.Ident = 2, a.Cause = 9;
    Stager(ImportAnnulationsCours, a);
    LigneImportCoursSubstitution s{};
    s.Ident = 1, s.CoursNormal = 101, s.CoursSubstitution = 102, s.Semaines = essai::Semaines({6});
    Stager(ImportCoursSubstitution, s);

    EtapesImportVyx& e = EtapesImportVyxCourantes();
    e = EtapesImportVyxParDefaut();
    e.LireFichiers = [] { return true; };
    e.Correspondances = [](bool, bool&) { return true; };
    std::string lignes;
    int fenetres = 0;
    bool annule = true;
    {
        test::Repondeur<TFicheCorrespondanceCahierTexte> r([&](TFicheCorrespondanceCahierTexte* f) {
            ++fenetres;
            for (int row = ListeCCT()->FixedRows(); row < ListeCCT()->RowCount(); ++row)
                if (const auto* l = f->LigneDeRang(row)) lignes += l->Entete ? 'H' : l->LigneAncienCours ? 'C' : 'E';
            ChoisirProposition(mardi);
            ChoisirProposition(jeudiS1);
            test::SauverImage(f, "import-cours-cahiers-choisis-superviseur");
            CliquerBouton(f->BtnValider);
        });
        ImporterDonneesVyx(annule);
    }
    ASSERT_FALSE(annule) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(fenetres, 1);
    EXPECT_EQ(lignes, "HCCHC") << "DUPONT's maths (Tuesday, Thursday S1), then MARTIN's French (Monday)";
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnCorrespondanceCahierTexteConfirmeNouveauCours"),
                                                  TraduireCle("EcnCorrespondanceCahierTexteConfirmeSuppression")}));
    const std::string p6 = std::to_string(placeJeudi6);
    const std::vector<std::string> attendu = {
        "cours MATHS 3A p5 st0 d1 q2 s : DUPONT",
        "cours MATHS 3A p13 st0 [S1] d1 q2 s : DUPONT",
        "cours MATHS 3A p13 st0 d1 q2 s1-40 : DUPONT",
        "cours FRANC 3A p1 st0 d1 q2 s : MARTIN",
        "cours MATHS 3A p5 st0 [S2] d1 q2 s1-40 : DUPONT",
        "cours MATHS 3A p13 st3 d1 q2 s6 : PETIT",
        "annulation MATHS 3A p13 st0 cause=0 s6",
        "annulation MATHS 3A p13 st0 cause=absence DUPONT " + p6 + " s6",
        "substitut MATHS 3A p13 st0 -> MATHS 3A p13 st3 s6",
        "service MATHS 3A DUPONT vol=2",
        "absence DUPONT Maladie " + p6 + "-" + p6,
        "cahier Fractions s3 sur MATHS 3A p5 st0 [S2]",
        "cahier Fractions (suite) s4 sur MATHS 3A p5 st0 [S2]",
        "cahier Existant s3 sur MATHS 3A p13 st0",
    };
    EXPECT_EQ(Texte(Emploi()), Texte(attendu));
    uint32_t travaux = 0;
    ParcourirNumeros(UniteTravauxAFaire().Table(), [&] {
        ++travaux;
        return false;
    });
    EXPECT_EQ(travaux, 1u) << "the deleted entry's work went with it";
    EXPECT_EQ(ProfondeurVerrou, 0);
    EnregistrerEtRouvrir();
    EXPECT_EQ(Texte(Emploi()), Texte(attendu));
}

// The dry run of the courses over the timetable as it was: an entry is kept when a course the import
// would build equals its old course (subject, class, group, place, duration, status, room), shares
// a teacher and holds the entry's week; a treatment-4 course counts as built, a co-taught course of
// a single teacher link does not.
TEST_F(CoursImportVyx_, LesPertesDeCahiersAnnonceesSansRienEcrire) {
    const struct {
        const char* Nom;
        std::function<void(CoursStage&)> Changer;
        std::vector<LigneImportRelationCours> Liens;
        bool Entree;
        bool Perte;
    } cas[] = {
        {"le même cours", [](CoursStage&) {}, {Lien(1, 100, P, 1), Lien(2, 100, C, 2)}, true, false},
        {"sans cahier", [](CoursStage&) {}, {Lien(1, 100, P, 1), Lien(2, 100, C, 2)}, false, false},
        {"une autre salle", [](CoursStage&) {}, {Lien(1, 100, P, 1), Lien(2, 100, C, 2), Lien(3, 100, S, 60)}, true, true},
        {"un autre professeur", [](CoursStage&) {}, {Lien(1, 100, P, 2), Lien(2, 100, C, 2)}, true, true},
        {"hors de la semaine du cahier", [](CoursStage& c) { c.Semaines = essai::Semaines({1, 2}); }, {Lien(1, 100, P, 1), Lien(2, 100, C, 2)},
         true, true},
        {"traitement 4", [](CoursStage& c) { c.Traitement = 4; }, {Lien(1, 100, P, 1), Lien(2, 100, C, 2)}, true, false},
        {"co-enseigné d'un seul lien", [](CoursStage& c) { c.CoEns = 1; }, {Lien(1, 100, P, 1), Lien(2, 100, C, 2)}, true, true},
        {"co-enseigné de deux liens", [](CoursStage& c) { c.CoEns = 1; }, {Lien(1, 100, P, 2), Lien(4, 100, P, 1), Lien(2, 100, C, 2)},
         true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_NO_FATAL_FAILURE(Preparer());
        Cours r{};
        r.Classe = troisA, r.Matiere = maths, r.Place = 5, r.Duree = 1, r.Quinzaine = 2, r.Semaines = essai::Semaines({1, 2, 3, 4});
        ASSERT_TRUE(CoursCreer(r));
        const uint32_t ancien = CoursNumeroCourant();
        ASSERT_TRUE(CreerRelationCoursProfesseur(ancien, dupont));
        if (c.Entree) {
            ASSERT_TRUE(CreerCahierDeTexte("Fractions", ancien, essai::Semaines({3})));
        }
        Stager(ImportSalles, Sal(60, "S2"));
        CoursStage s{100, 5};
        c.Changer(s);
        Stager(ImportCours, Crs(s));
        for (const auto& l : c.Liens) Stager(ImportRelationsCours, l);
        const std::vector<std::string> avant = Emploi();
        EXPECT_EQ(VerifierPertesCahierDeTextes(CopierAnciensCours()), c.Perte);
        EXPECT_EQ(Texte(Emploi()), Texte(avant)) << "nothing written";
    }
}

// Treatment 0 takes the import's one answer: asked once, in an interactive import over a base that
// has services, the first time a course finds none of its own; a No makes no service for the rest of
// the import. An unattended import and a base without services never ask, and make them.
TEST_F(CoursImportVyx_, LaQuestionDesServicesUneFoisParImport) {
    const struct {
        const char* Nom;
        uint8_t Type;
        bool AvecService;
        bool Reponse;
        size_t Questions;
        size_t Services; // made by the import
    } cas[] = {
        {"interactif, Oui", kImportDonneesVyx, true, true, 1, 2},
        {"interactif, Non", kImportDonneesVyx, true, false, 1, 0},
        {"interactif, base sans service", kImportDonneesVyx, false, false, 0, 2},
        {"automatique", kImportAutomatiqueVyx, true, false, 0, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_NO_FATAL_FAILURE(Preparer());
        ImportVyx().TypeImport = c.Type;
        size_t questions = 0;
        ControlesDonnees.DemanderConfirmation = [&](const std::string& texte) {
            EXPECT_EQ(texte, TraduireCle("EcnImportCoursVyxCreationService"));
            ++questions;
            return c.Reponse;
        };
        if (c.AvecService) {
            Service s;
            ServicesInitialiserEnregistrement(s);
            s.Matiere = francais, s.Professeur = petit, s.Classe = troisB;
            ASSERT_TRUE(ServicesCreer(s, nullptr, true));
        }
        const uint32_t avant = ServicesNombre();
        for (int32_t i = 0; i < 2; ++i) {
            CoursStage s{100 + i, 5 + i};
            s.Traitement = 0;
            Stager(ImportCours, Crs(s));
            Stager(ImportRelationsCours, Lien(10 * i + 1, 100 + i, P, 1 + i));
            Stager(ImportRelationsCours, Lien(10 * i + 2, 100 + i, C, 2));
        }
        Creer();
        EXPECT_EQ(questions, c.Questions);
        EXPECT_EQ(ServicesNombre() - avant, c.Services);
        EXPECT_EQ(CompterCours(), 2u) << "the courses are made whatever the answer";
    }
}

#ifdef TVL_DONNEES_EDT
// A build from the hand-made case "references" (tests/data/edt: the course files of v14 beside the
// teachers, classes and absences) with the course steps of this unit: of the fixture's courses,
// only the Tuesday maths has a staged teacher and class (the others name a teacher the product does
// not hold, or no teacher at all, or a study period without a subject); its cancellation of week 3,
// not week 1 which the import's first day took; its substitute's course made nothing; the absence
// with its reason; the service and its volume. The same once saved and opened again.
TEST_F(CoursImportVyx_, ConstructionDepuisLeCasDuProduit) {
    if (BaseChargee()) FermerBase();
    StockagesImportLiberer();
    CreerBaseVide();
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ReinitialiserImportVyx();
    DefinirDossierImport(std::string(TVL_DONNEES_EDT) + "/references", kImportConstruireVyx);
    ImportVyx().TypeImport = kImportConstruireVyx;
    LireVersionProduit(true);
    ASSERT_TRUE(ImportVyx().VersionVyx13);
    EtapesConstructionVyx etapes;
    etapes.AbsencesProfesseurs = ImporterAbsencesProfesseursVyx;
    etapes.Cours = [] {
        bool annule = true;
        CreerCoursImportes(annule);
        EXPECT_FALSE(annule);
    };
    etapes.VolumesServices = RecalculerVolumesServices;
    ASSERT_TRUE(ConstruireBaseDepuisVyx(etapes));
    const std::vector<std::string> attendu = {
        "cours MATHS 3A p5 st0 d1 q2 s2-44 #1 : DUPONT",
        "annulation MATHS 3A p5 st0 cause=0 s3",
        "service MATHS 3A DUPONT vol=1",
        "absence DUPONT Maladie 8-10",
    };
    EXPECT_EQ(Texte(Emploi()), Texte(attendu));
    EXPECT_TRUE(messages.empty()) << messages.front();
    FinaliserElementsImport();
    EnregistrerEtRouvrir();
    EXPECT_EQ(Texte(Emploi()), Texte(attendu));
}
#endif

// Before the courses, from the import's first day (Monday of week 10): the timetable product's older
// data carry the substitutes' roll calls onto their normal courses, lose the replacement and study
// courses and every teacher absence; every import cuts the weeks it covers from the courses, their
// cancellations and substitutes.
TEST_F(CoursImportVyx_, LesAnciensCoursAvantLImport) {
    const struct {
        const char* Nom;
        uint8_t Type;
        bool Version13;
        std::vector<std::string> Attendu;
        bool AppelReporte;
    } cas[] = {
        {"données actuelles",
         kImportDonneesVyx,
         true,
         {"cours MATHS 3A p5 st0 d1 q2 s1-9 : DUPONT", "cours MATHS 3A p5 st2 d1 q2 s : MARTIN", "annulation MATHS 3A p5 st0 cause=0 s8",
          "absence DUPONT - 4-5"},
         false},
        {"données anciennes", kImportDonneesVyx, false, {"cours MATHS 3A p5 st0 d1 q2 s1-9 : DUPONT", "annulation MATHS 3A p5 st0 cause=0 s8"}, true},
        {"planning", kImportDonneesPlanning, false,
         {"cours MATHS 3A p5 st0 d1 q2 s1-9 : DUPONT", "cours MATHS 3A p5 st2 d1 q2 s : MARTIN", "annulation MATHS 3A p5 st0 cause=0 s8",
          "absence DUPONT - 4-5"},
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_NO_FATAL_FAILURE(Preparer());
        ImportVyx().TypeImport = c.Type;
        ImportVyx().VersionVyx13 = c.Version13;
        ImportVyx().DateDebutImport = LireCalendrier().PremierJour + 63;
        for (int32_t w = 10; w <= 52; ++w) ImportVyx().SemainesImport.Ajouter(w);
        Cours r{};
        r.Classe = troisA, r.Matiere = maths, r.Place = 5, r.Duree = 1, r.Quinzaine = 2;
        for (int32_t w = 1; w <= 20; ++w) r.Semaines.Ajouter(w);
        ASSERT_TRUE(CoursCreer(r));
        const uint32_t normal = CoursNumeroCourant();
        ASSERT_TRUE(CreerRelationCoursProfesseur(normal, dupont));
        r.Statut = kCoursRemplacement, r.Semaines = essai::Semaines({12}), r.SemainesAppel = essai::Semaines({12});
        ASSERT_TRUE(CoursCreer(r));
        const uint32_t remplacement = CoursNumeroCourant();
        ASSERT_TRUE(CreerRelationCoursProfesseur(remplacement, martin));
        ASSERT_TRUE(RelationCoursSubstitutCreer(normal, remplacement, essai::Semaines({12})));
        ASSERT_TRUE(AnnulationCoursCreer(normal, 0, essai::Semaines({8, 12})));
        AbsenceProfesseur a{};
        a.Professeur = dupont, a.PremierePlace = 4, a.DernierePlace = 5;
        ASSERT_TRUE(CreerAbsenceProfesseur(a));
        // as the driver prepares them, from the import's kind, data and weeks
        CoursApresChangementEmploiDuTemps(c.Type == kImportDonneesVyx, c.Version13, ImportVyx().SemainesImport, ImportVyx().DateDebutImport);
        EXPECT_EQ(Texte(Sans(Emploi(), "service")), Texte(c.Attendu));
        TypeDomaineHebdomadaire appel{};
        CoursLireSemainesAppel(normal, appel);
        EXPECT_EQ(TexteSemaines(appel), c.AppelReporte ? "12" : "");
    }
}

// The product's constants file cut short: the reader says so and nothing of the import happens
// after it. Read on, the calendar checks would take the grid of a file never read for the product's
// and offer to close every open day, then close worked half-days when answered yes.
TEST_F(CoursImportVyx_, UnFichierRefuseALaLectureTermineLImport) {
    QTemporaryDir produit{QDir::tempPath() + "/tavelin-vyx-XXXXXX"};
    const QString source = QString::fromUtf8(TVL_DONNEES_EDT) + "/v14";
    for (const QString& nom : QDir(source).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source + "/" + nom, produit.filePath(nom))) << nom.toStdString();
    QFile constantes(produit.filePath("VYX_CONSTANTE.DBF"));
    ASSERT_TRUE(constantes.exists());
    ASSERT_TRUE(constantes.resize(constantes.size() - 40)) << "fewer bytes than its header announces";
    CalendrierBase demi = LireCalendrier();
    demi.DemiJournees = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    EcrireCalendrier(demi);
    const auto ouvres = ParametresBaseCourante().JoursOuvres;
    const std::vector<std::string> emploi = Emploi();
    StockagesImportLiberer();
    ASSERT_TRUE(StockagesImportCreer());
    ReinitialiserImportVyx();
    ImportVyx().TypeImport = kImportDonneesVyx;
    ImportVyx().DonneesAImporter = kDonneesEmploiDuTemps;
    DefinirDossierImport(produit.path().toStdString(), kImportDonneesVyx);
    LireVersionProduit(true);
    ASSERT_TRUE(ConstruireListeFichiersImport());
    EtapesImportVyxCourantes() = EtapesImportVyxParDefaut();
    int questions = 0;
    ControlesDonnees.DemanderConfirmation = [&](const std::string& texte) {
        ++questions;
        messages.push_back(texte);
        return true;
    };
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& texte, uint8_t, uint8_t) {
        messages.push_back(texte);
        return 1;
    };
    messages.clear();
    bool annule = false;
    ImporterDonneesVyx(annule);
    EXPECT_TRUE(annule);
    EXPECT_EQ(questions, 0) << ::testing::PrintToString(messages);
    bool tronque = false;
    for (const std::string& m : messages) tronque = tronque || m.find("VYX_CONSTANTE.DBF") != std::string::npos;
    EXPECT_TRUE(tronque) << ::testing::PrintToString(messages);
    EXPECT_EQ(LireCalendrier().DemiJournees, demi.DemiJournees);
    EXPECT_EQ(ParametresBaseCourante().JoursOuvres, ouvres);
    EXPECT_EQ(Texte(Emploi()), Texte(emploi));
    EXPECT_EQ(ProfondeurVerrou, 0);
}
