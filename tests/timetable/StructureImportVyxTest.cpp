// The import's base entities made from the staging stores, over a new base a logged-in supervisor
// holds: a build from the hand-made case "references" (tests/data/edt) compared with the teachers,
// subjects, classes, groups and pupils it must leave, before and after the base is saved and opened
// again; an import over a base that already has some of them (matches, correspondences, creations,
// updates of non-empty details only); staged references to nothing, skipped.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QDir>
#include <algorithm>
#include <QTemporaryDir>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "foundation/DateHeure.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"
#include "tables/EssaiTables.h"
#include "tables/ElementsImport.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/temps/DureesPlaces.h"
#include "timetable/ImportVyx.h"
#include "timetable/StructureImportVyx.h"

using namespace tvl;

namespace {

template <typename R>
R RecordStructureVyx(TUniteTable& unite, uint32_t numero) {
    R r{};
    if (numero != 0) StockageLireRecord(unite.Table(), numero, &r, sizeof r);
    return r;
}
std::string NomProfesseurStructureVyx(uint32_t n) { return n ? RecordStructureVyx<Professeur>(UniteProfesseurs(), n).Nom.Texte() : "-"; }
std::string NomClasse(uint32_t n) { return n ? RecordStructureVyx<Classe>(UniteClasses(), n).Nom.Texte() : "-"; }
std::string NomEleve(uint32_t n) {
    const Eleve e = RecordStructureVyx<Eleve>(UniteEleves(), n);
    return e.Nom.Texte() + " " + e.Prenom.Texte();
}
std::string LibelleCivilite(uint32_t n) { return n ? RecordStructureVyx<Civilite>(UniteCivilites(), n).Libelle.Texte() : "-"; }

// The base's structure as lines, each table in record order, the default records left out; dates
// relative to the year's first date.
std::vector<std::string> Structure() {
    std::vector<std::string> v;
    const double premier = PremiereDateAnneeRelations();
    const auto ligne = [&](std::ostringstream& s) { v.push_back(s.str()); };
    UniteProfesseurs().Parcourir(0, [&] {
        const Professeur p = ProfesseurCourant();
        if (p.Nom.Longueur == 0) return false;
        std::ostringstream s;
        s << "professeur " << p.Nom.Texte() << " " << p.Prenom.Texte() << " civ=" << LibelleCivilite(p.Civilite)
          << " disc=" << (p.Discipline ? RecordStructureVyx<Discipline>(UniteDisciplines(), p.Discipline).Code.Texte() : "-");
        if (ProfesseurAllerAuxInfos()) {
            const InfosProfesseur& i = InfosProfesseurCourante();
            s << " mail=" << i.Emails[0].Adresse.Texte() << " adr=" << i.Adresse1.Texte() << " tel=" << i.TelFixe.Texte()
              << " port=" << i.TelPortable.Texte() << " sms=" << int(i.AccepteSMS) << " ville=" << i.Ville.Texte();
        }
        ligne(s);
        return false;
    });
    UniteMatieres().Parcourir(0, [&] {
        const Matiere& m = MatiereCourante();
        if (m.Libelle.Longueur == 0) return false;
        std::ostringstream s;
        s << "matiere " << m.Code.Texte() << "/" << m.Libelle.Texte();
        ligne(s);
        return false;
    });
    UniteClasses().Parcourir(0, [&] {
        const Classe& c = ClasseCourante();
        if (c.Nom.Longueur == 0) return false;
        std::ostringstream s;
        s << "classe " << c.Nom.Texte() << " niveau=" << (c.Niveau ? RecordStructureVyx<Niveau>(UniteNiveaux(), c.Niveau).Nom.Texte() : "-")
          << " pp=" << NomProfesseurStructureVyx(c.ProfPrincipal) << " genre=" << int(c.GenreNotation);
        ligne(s);
        return false;
    });
    UniteGroupes().Parcourir(0, [&] {
        if (GroupeCourant().Nom.Longueur == 0) return false;
        std::ostringstream s;
        s << "groupe " << GroupeCourant().Nom.Texte();
        ligne(s);
        return false;
    });
    UniteRelationsClasseEleve().Parcourir(0, [&] {
        const RelationClasseEleve& r = RelationClasseEleveCourante();
        std::ostringstream s;
        s << "dans " << NomClasse(r.Classe) << " " << NomEleve(r.Eleve) << " du " << (r.DateDebut - premier) << " au " << (r.DateFin - premier)
          << " gep=" << RecordStructureVyx<Eleve>(UniteEleves(), r.Eleve).CodeGEP.Texte();
        ligne(s);
        return false;
    });
    UniteRelationsGroupeEleve().Parcourir(0, [&] {
        const RelationGroupeEleve& r = RelationGroupeEleveCourante();
        std::ostringstream s;
        s << "dans " << RecordStructureVyx<Groupe>(UniteGroupes(), r.Groupe).Nom.Texte() << " " << NomEleve(r.Eleve) << " du " << (r.DateDebut - premier);
        ligne(s);
        return false;
    });
    UniteRelationsGroupeClasse().Parcourir(0, [&] {
        std::ostringstream s;
        s << "lien " << RecordStructureVyx<Groupe>(UniteGroupes(), RelationGroupeClasseCourante().A).Nom.Texte() << "-"
          << NomClasse(RelationGroupeClasseCourante().B);
        ligne(s);
        return false;
    });
    UniteRelationsMatiereEleve().Parcourir(0, [&] {
        const RelationMatiereEleve& r = RelationMatiereEleveCourante();
        std::ostringstream s;
        s << "option " << NomEleve(r.Eleve) << " " << r.Rang << " " << RecordStructureVyx<Matiere>(UniteMatieres(), r.Matiere).Code.Texte() << " annee="
          << int(r.Annee);
        ligne(s);
        return false;
    });
    UniteMotifsAbsenceProfesseur().Parcourir(0, [&] {
        const MotifAbsenceProfesseur& m = MotifAbsenceProfesseurCourant();
        std::ostringstream s;
        s << "motif " << m.Libelle.Texte() << " genre=" << int(m.Genre) << " couleur=" << m.Couleur;
        ligne(s);
        return false;
    });
    UniteResponsables().Parcourir(0, [&] {
        const Responsables& r = ResponsablesCourant();
        std::ostringstream s;
        s << "responsables " << r.R[0].Prenoms.Texte() << " " << LibelleCivilite(r.R[0].Civilite) << ", " << r.R[1].Prenoms.Texte() << " "
          << LibelleCivilite(r.R[1].Civilite);
        ligne(s);
        return false;
    });
    UniteEleves().Parcourir(0, [&] {
        if (EleveCourant().DateSortie == 0) return false;
        std::ostringstream s;
        s << "sortie " << NomEleve(StockageNumeroRecordCourant(UniteEleves().Table())) << " " << EleveCourant().DateSortie;
        ligne(s);
        return false;
    });
    return v;
}

bool Contient(const std::vector<std::string>& v, const std::string& ligne) { return std::find(v.begin(), v.end(), ligne) != v.end(); }
std::string TexteStructureVyx(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& l : v) t += l + "\n";
    return t;
}

class StructureImportVyx_ : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeDonnees{CoquilleDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<OuverturePourChargement> gardeChargement{OuvertureChargement};
    essai::GardeCrochet<OuverturePourEcriture> gardeEcriture{OuvertureEcriture};
    essai::GardeCrochet<PasGrilleHoraire> gardeGrille{GrilleHoraireBase};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    std::vector<std::string> messages;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        ReinitialiserImportVyx();
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(StockagesImportCreer());
    }
    void TearDown() override {
        StockagesImportLiberer();
        FinaliserElementsImport();
        ReinitialiserImportVyx();
        ProfesseursImportes() = false;
        if (BaseChargee()) FermerBase();
    }
    void EnregistrerEtRouvrir() {
        StockagesImportLiberer();
        const std::string chemin = dossier.path().toStdString() + "/Structure.TVL";
        InstallerCrochetsFichiers();
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
    }
    static void Importer(uint8_t type, uint32_t donnees) {
        ImportVyx().TypeImport = type;
        ImportVyx().DonneesAImporter = donnees;
    }
    template <typename Ligne>
    static Ligne Stage(TTableStockage* store, int32_t ident) {
        Ligne l{};
        EnregistrementCourant<Ligne>(store).Ident = ident;
        StockageChercherCle(store, kIndexImportIdent);
        if (StockageStatut == 1) l = EnregistrementCourant<Ligne>(store);
        return l;
    }
};

#ifdef TVL_DONNEES_EDT
// A build: every staged entity made once and matched; the teacher with his details, civility and
// discipline; the class with its level, head teacher, trimesters and its pupils from the year's
// first day with the class's establishment code; the group and its pupil, and no group-class link
// since the group has pupils (the base would drop it when loaded); the options in rank order (the repeated
// subject refused); the reasons; the guardians' civilities; the holiday. The same after a save and
// an opening again.
TEST_F(StructureImportVyx_, ConstructionDepuisLeCas) {
    DefinirDossierImport(std::string(TVL_DONNEES_EDT) + "/references", kImportConstruireVyx);
    ImportVyx().TypeImport = kImportConstruireVyx;
    int cours = 0;
    EtapesConstructionVyx etapes;
    etapes.Cours = [&] { ++cours; };
    ASSERT_TRUE(ConstruireBaseDepuisVyx(etapes));
    EXPECT_EQ(cours, 1);
    EXPECT_TRUE(ProfesseursImportes());
    const std::vector<std::string> attendues = {
        "professeur DUPONT Jean civ=M. disc=L1300 mail=jean.dupont@ecole.fr adr= tel=0612 port=0611223344 sms=1 ville=BREST",
        "matiere MATHS/MATHEMATIQUES",
        "matiere FRANC/FRANCAIS",
        "classe 3A niveau=3EME pp=DUPONT genre=1",
        "groupe LATIN",
        "dans 3A DURAND Lea du 0 au 364 gep=0290001A",
        "dans 3A DURAND Tom du 0 au 364 gep=0290001A",
        "dans LATIN DURAND Lea du 0",
        "option DURAND Lea 1 MATHS annee=1",
        "option DURAND Lea 2 FRANC annee=1",
        "motif Maladie genre=1 couleur=255",
        "responsables Marc M., Anne Mme",
    };
    const auto avant = Structure();
    for (const auto& l : attendues) EXPECT_TRUE(Contient(avant, l)) << l << "\n--- base:\n" << TexteStructureVyx(avant);
    EXPECT_FALSE(Contient(avant, "lien LATIN-3A"));
    for (TTableStockage* s : {ImportMatieres, ImportProfesseurs, ImportClasses, ImportGroupes, ImportMotifsAbsence, ImportCivilites, ImportNiveaux})
        for (bool ok = StockageAllerAuPremier(s, 1); ok; ok = StockageAllerAuSuivant(s, 1))
            EXPECT_NE(EnregistrementCourant<LigneImportMatiere>(s).Matiere, 0u) << "an unmatched row";
    const auto classe = Stage<LigneImportClasse>(ImportClasses, 2);
    EXPECT_EQ(classe.Classe, ClasseIdentDHandle(ClasseHandleDIdent(classe.Classe)));
    ASSERT_TRUE(JoursFeriesParcourir([](void*) { return EstJourFerie(46337); /* 11/11/2026 */ }, nullptr));

    EnregistrerEtRouvrir();
    EXPECT_EQ(TexteStructureVyx(Structure()), TexteStructureVyx(avant));
}

// A build after an earlier import of the same run, whose staged rows are still there and matched
// to that base's entities: the build reads into empty stores, so the product's class is made in
// the new base with its pupils rather than taken as matched already.
TEST_F(StructureImportVyx_, ConstructionApresUnImportPrecedent) {
    LigneImportClasse classe{};
    classe.Ident = 2, classe.Nom.Affecter("3A"), classe.Classe = 4242;
    ASSERT_TRUE(AjouterLigneImport(ImportClasses, classe));
    DefinirDossierImport(std::string(TVL_DONNEES_EDT) + "/references", kImportConstruireVyx);
    ImportVyx().TypeImport = kImportConstruireVyx;
    ASSERT_TRUE(ConstruireBaseDepuisVyx());
    const auto s = Structure();
    for (const char* l : {"classe 3A niveau=3EME pp=DUPONT genre=1", "dans 3A DURAND Lea du 0 au 364 gep=0290001A"})
        EXPECT_TRUE(Contient(s, l)) << l << "\n--- base:\n" << TexteStructureVyx(s);
    EXPECT_NE(Stage<LigneImportClasse>(ImportClasses, 2).Classe, 4242u);
}
#endif

// An import of courses and updated teachers over a base that has some of its entities: the matched
// teacher keeps what the product leaves empty and takes the rest; a teacher of the courses is made,
// one the courses do not use is not, nor one the product holds twice; a class stored in the
// correspondences is matched and not made again; a class of the courses is made under its staged
// name, without the build's head teacher (its level the base gives by its name); a class nothing
// uses is not; new pupils join from today when it lies in the year.
TEST_F(StructureImportVyx_, ImportSurUneBaseExistante) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
    const uint32_t dupont = ProfesseurCourant().Ident;
    ASSERT_TRUE(ModifierEmailProfesseur("ancien@ecole.fr", 1));
    ASSERT_TRUE(ModifierAdresse1Professeur("ancienne"));
    const bool discipline = CreerDiscipline("L0100", "LETTRES");
    ASSERT_TRUE(CreerClasse("3EME A"));
    const uint32_t troisiemeA = ClasseCourante().Ident, numeroTroisiemeA = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerCorrespondance(troisiemeA, "3A", "", kCorrespondanceClasse));
    ASSERT_TRUE(CreerEleve("MARTIN", "Ali", 0, 0));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    const uint32_t classes = UniteClasses().Compter(), professeurs = UniteProfesseurs().Compter();

    const auto professeur = [](int32_t ident, const char* nom, const char* prenom, uint32_t match, int32_t occurrences) {
        LigneImportProfesseur p{};
        p.Ident = ident, p.Nom.Affecter(nom), p.Prenom.Affecter(prenom), p.Professeur = match, p.NombreOccurrences = occurrences;
        return p;
    };
    auto p1 = professeur(1, "DUPONT", "Jean", dupont, 1);
    p1.Adresse1.Affecter("nouvelle");
    p1.TelephonePortable.Affecter("0699999999");
    p1.Discipline = 8;
    LigneImportDiscipline d{};
    d.Ident = 8, d.Discipline = discipline ? IdentDisciplineDeCode("L0100") : 0;
    ASSERT_TRUE(AjouterLigneImport(ImportDisciplines, d));
    ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, p1));
    ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, professeur(2, "NEUF", "Eve", 0, 1)));
    ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, professeur(3, "OISIF", "Zoe", 0, 1)));
    ASSERT_TRUE(AjouterLigneImport(ImportProfesseurs, professeur(4, "DOUBLE", "Max", 0, 2)));
    const auto classe = [](int32_t ident, const char* nom) {
        LigneImportClasse c{};
        c.Ident = ident, c.Nom.Affecter(nom), c.ProfesseurPrincipal1 = 2;
        return c;
    };
    for (const auto& c : {classe(10, "3A"), classe(11, "4B"), classe(12, "5C")}) ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
    const auto ressource = [](int32_t ident, uint8_t genre, int32_t r) {
        LigneImportRelationCours l{};
        l.Ident = ident, l.Cours = 1, l.GenreRessource = genre, l.Ressource = r;
        return l;
    };
    for (const auto& r : {ressource(1, 0, 2), ressource(2, 0, 4), ressource(3, 2, 11), ressource(4, 2, 10)})
        ASSERT_TRUE(AjouterLigneImport(ImportRelationsCours, r));
    LigneImportEleve e{};
    e.Ident = 1, e.Classe = 11, e.Eleve = eleve;
    ASSERT_TRUE(AjouterLigneImport(ImportEleves, e));

    Importer(kImportDonneesVyx, kDonneesEmploiDuTemps | kDonneesMiseAJourProfesseurs | kDonneesNouveauxEleves);
    EXPECT_TRUE(ClasseSansCorrespondant(false));
    EXPECT_TRUE(ClasseSansCorrespondant(true)) << "4B has no correspondence";
    EXPECT_EQ(Stage<LigneImportClasse>(ImportClasses, 10).Classe, troisiemeA);
    EXPECT_TRUE(ProfesseurSansCorrespondant(true));
    ImporterProfesseursVyx();
    EXPECT_TRUE(ProfesseurSansCorrespondant(false)) << "DOUBLE, held twice by the product, is left to the form";
    ImporterClassesVyx();
    AffecterElevesImportes();

    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs + 1);
    EXPECT_EQ(UniteClasses().Compter(), classes + 1);
    EXPECT_EQ(Stage<LigneImportProfesseur>(ImportProfesseurs, 3).Professeur, 0u);
    EXPECT_EQ(Stage<LigneImportProfesseur>(ImportProfesseurs, 4).Professeur, 0u);
    EXPECT_EQ(Stage<LigneImportClasse>(ImportClasses, 12).Classe, 0u);
    const double premier = PremiereDateAnneeRelations(), aujourdhui = double(int64_t(Maintenant()));
    const double debut = aujourdhui >= premier && aujourdhui < premier + 364 ? aujourdhui - premier : 0;
    const auto s = Structure();
    for (const std::string& l :
         std::vector<std::string>{std::string("professeur DUPONT Jean civ=- disc=") + (discipline ? "L0100" : "-") + " mail=ancien@ecole.fr adr=nouvelle tel= port=0699999999 sms=0 ville=",
          std::string("classe 4B niveau=4EME pp=- genre=") + std::to_string(int(RecordStructureVyx<Classe>(UniteClasses(), numeroTroisiemeA).GenreNotation)),
          "dans 4B " + NomEleve(eleve) + " du " + std::to_string(int(debut)) + " au 364 gep="})
        EXPECT_TRUE(Contient(s, l)) << l << "\n--- base:\n" << TexteStructureVyx(s);
    EXPECT_TRUE(discipline) << "the base takes a discipline";
    EXPECT_FALSE(ProfesseurACreer(Stage<LigneImportProfesseur>(ImportProfesseurs, 3)));
    Importer(kImportDonneesVyx, kDonneesProfesseurs);
    EXPECT_TRUE(ProfesseurACreer(Stage<LigneImportProfesseur>(ImportProfesseurs, 3)));

    EnregistrerEtRouvrir();
    EXPECT_EQ(TexteStructureVyx(Structure()), TexteStructureVyx(s));
}

// The subjects' and groups' walks: a subject counts only when the courses or absences brought use
// it; with `apparier` the correspondence kept under (label, code, 0) or (name, "", 3) becomes the
// match and the walk goes on, without it the first one still unmatched stops it.
TEST_F(StructureImportVyx_, SujetsEtGroupesSansCorrespondant) {
    LigneImportMatiere utile{}, inutile{};
    utile.Ident = 5, utile.Libelle.Affecter("MATHEMATIQUES"), utile.Code.Affecter("MATHS");
    inutile.Ident = 4, inutile.Libelle.Affecter("LATIN"), inutile.Code.Affecter("LAT");
    ASSERT_TRUE(AjouterLigneImport(ImportMatieres, utile));
    ASSERT_TRUE(AjouterLigneImport(ImportMatieres, inutile));
    LigneImportCours c{};
    c.Ident = 1, c.Matiere = 5;
    ASSERT_TRUE(AjouterLigneImport(ImportCours, c));
    LigneImportGroupe g{};
    g.Ident = 3, g.Nom.Affecter("ESP1");
    ASSERT_TRUE(AjouterLigneImport(ImportGroupes, g));
    LigneImportRelationCours r{};
    r.Ident = 1, r.Cours = 1, r.GenreRessource = 1, r.Ressource = 3;
    ASSERT_TRUE(AjouterLigneImport(ImportRelationsCours, r));

    Importer(kImportDonneesVyx, kDonneesAbsencesProfesseurs);
    EXPECT_FALSE(MatiereSansCorrespondant(false)) << "no absence uses a subject";
    EXPECT_FALSE(GroupeSansCorrespondant(false)) << "the courses are not imported";
    Importer(kImportDonneesVyx, kDonneesEmploiDuTemps);
    EXPECT_TRUE(MatiereSansCorrespondant(true));
    EXPECT_TRUE(GroupeSansCorrespondant(true));
    // kept under the other kind or with the fields swapped: not theirs
    ASSERT_TRUE(CreerCorrespondance(77, "MATHS", "MATHEMATIQUES", kCorrespondanceMatiere));
    ASSERT_TRUE(CreerCorrespondance(78, "ESP1", "", kCorrespondanceClasse));
    EXPECT_TRUE(MatiereSansCorrespondant(true));
    EXPECT_TRUE(GroupeSansCorrespondant(true));
    ASSERT_TRUE(CreerCorrespondance(88, "MATHEMATIQUES", "MATHS", kCorrespondanceMatiere));
    ASSERT_TRUE(CreerCorrespondance(89, "ESP1", "", kCorrespondanceGroupe));
    EXPECT_FALSE(MatiereSansCorrespondant(true));
    EXPECT_FALSE(GroupeSansCorrespondant(true));
    EXPECT_EQ(Stage<LigneImportMatiere>(ImportMatieres, 5).Matiere, 88u);
    EXPECT_EQ(Stage<LigneImportMatiere>(ImportMatieres, 4).Matiere, 0u) << "a subject no course uses is left alone";
    EXPECT_EQ(Stage<LigneImportGroupe>(ImportGroupes, 3).Groupe, 89u);
}

// Where a staged pupil joins his class and group: a build from the year's first day; an import
// from today when today lies in the year, else from the first day; to the year's end either way.
TEST_F(StructureImportVyx_, DatesDesPlacements) {
    // the calendar outlives the base: the later tests keep theirs
    struct GardeCalendrier {
        CalendrierBase avant = LireCalendrier();
        ~GardeCalendrier() { EcrireCalendrier(avant); }
    } gardeCalendrier;
    const double aujourdhui = double(int64_t(Maintenant()));
    struct Cas {
        double premier;
        bool depuisDebut;
        double attendu; // from the first day
    };
    for (const Cas& k : {Cas{aujourdhui - 100, true, 0}, Cas{aujourdhui - 100, false, 100}, Cas{aujourdhui, false, 0},
                         Cas{aujourdhui - 364, false, 0}, Cas{aujourdhui + 10, false, 0}}) {
        CalendrierBase c = LireCalendrier();
        c.PremierJour = k.premier;
        c.DernierJour = k.premier + 363;
        EcrireCalendrier(c);
        ASSERT_TRUE(StockagesImportCreer());
        ASSERT_TRUE(CreerClasse("C" + std::to_string(int(k.premier - aujourdhui)) + (k.depuisDebut ? "D" : "J")));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(GroupesCreer("G" + ClasseCourante().Nom.Texte()));
        const uint32_t groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(CreerEleve("PLACE", ClasseCourante().Nom.Texte(), 0, 0));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        LigneImportEleve e{};
        e.Ident = 1, e.Classe = 7, e.Eleve = eleve;
        ASSERT_TRUE(AjouterLigneImport(ImportEleves, e));
        LigneImportEleveGroupe eg{};
        eg.Groupe = 8, eg.Eleve = eleve;
        ASSERT_TRUE(AjouterLigneImport(ImportElevesGroupes, eg));
        AffecterElevesClasse(7, classe, k.depuisDebut);
        AffecterElevesGroupe(8, groupe, k.depuisDebut);
        const std::string nom = NomEleve(eleve);
        bool classeVue = false, groupeVu = false;
        UniteRelationsClasseEleve().Parcourir(0, [&] {
            const RelationClasseEleve& r = RelationClasseEleveCourante();
            if (r.Eleve != eleve) return false;
            classeVue = true;
            EXPECT_EQ(r.Classe, classe);
            EXPECT_EQ(r.DateDebut - k.premier, k.attendu) << nom;
            EXPECT_EQ(r.DateFin - k.premier, 364) << nom;
            return false;
        });
        UniteRelationsGroupeEleve().Parcourir(0, [&] {
            const RelationGroupeEleve& r = RelationGroupeEleveCourante();
            if (r.Eleve != eleve) return false;
            groupeVu = true;
            EXPECT_EQ(r.DateDebut - k.premier, k.attendu) << nom;
            EXPECT_EQ(r.DateFin - k.premier, 364) << nom;
            return false;
        });
        EXPECT_TRUE(classeVue && groupeVu) << nom;
    }
}

// The relevance of a subject by what the import brings; a base of a single group record gets no
// group-class link, one of two does.
TEST_F(StructureImportVyx_, PertinenceEtLiens) {
    LigneImportMatiere m{};
    m.Ident = 5;
    LigneImportCours c{};
    c.Ident = 1, c.Matiere = 5;
    ASSERT_TRUE(AjouterLigneImport(ImportCours, c));
    LigneImportMatiere autre{};
    autre.Ident = 6;
    LigneImportAbsenceProfesseur a{};
    a.Ident = 1, a.IdentMatiere = 6;
    ASSERT_TRUE(AjouterLigneImport(ImportAbsencesProfesseurs, a));
    struct Cas {
        uint32_t donnees;
        bool cinq, six;
    };
    for (const Cas& k : {Cas{kDonneesEmploiDuTemps, true, false}, Cas{kDonneesAbsencesProfesseurs, false, true},
                         Cas{kDonneesEmploiDuTemps | kDonneesAbsencesProfesseurs, true, true}, Cas{kDonneesNouveauxEleves, true, true}}) {
        Importer(kImportDonneesVyx, k.donnees);
        EXPECT_EQ(MatiereNecessaire(m), k.cinq) << k.donnees;
        EXPECT_EQ(MatiereNecessaire(autre), k.six) << k.donnees;
    }

    while (GroupesNombreRecords() > 1) {
        StockageAllerAuDernier(UniteGroupes().Table(), 0);
        ASSERT_TRUE(SupprimerGroupeCourant());
    }
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t c1 = ClasseCourante().Ident;
    ASSERT_TRUE(CreerClasse("3B"));
    StockageAllerAuPremier(UniteGroupes().Table(), 0);
    LigneImportGroupe g{};
    g.Ident = 3, g.Groupe = GroupeCourant().Ident;
    ASSERT_TRUE(AjouterLigneImport(ImportGroupes, g));
    LigneImportClasse cl{};
    cl.Ident = 2, cl.Classe = c1;
    ASSERT_TRUE(AjouterLigneImport(ImportClasses, cl));
    LigneImportRelationRessources r{};
    r.Ident = 1, r.GenreRessource1 = 1, r.Ressource1 = 3, r.GenreRessource2 = 2, r.Ressource2 = 2;
    ASSERT_TRUE(AjouterLigneImport(ImportRelationsRessources, r));
    const uint32_t liens = UniteRelationsGroupeClasse().Compter();
    LierGroupesClassesVyx();
    EXPECT_EQ(UniteRelationsGroupeClasse().Compter(), liens);
    ASSERT_TRUE(GroupesCreer("AUTRE"));
    LierGroupesClassesVyx();
    EXPECT_EQ(UniteRelationsGroupeClasse().Compter(), liens + 1);
}

// Staged references to nothing: a class whose head teacher, level and calendar are not staged, a
// group relation to an unstaged group, pupils and a guardians record that are not in the base, an
// option of an unstaged pupil; the class and group are still made as a class of the base would be
// (its level and scheme the base's own), the rest skipped.
TEST_F(StructureImportVyx_, ReferencesANeant) {
    Importer(kImportConstruireVyx, kDonneesConstruction);
    LigneImportClasse c{};
    c.Ident = 2, c.Nom.Affecter("ZETA"), c.ProfesseurPrincipal1 = 99, c.ProfesseurPrincipal2 = 98, c.Niveau = 97, c.Calendrier = 96;
    ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
    LigneImportGroupe g{};
    g.Ident = 3, g.Nom.Affecter("LATIN");
    ASSERT_TRUE(AjouterLigneImport(ImportGroupes, g));
    LigneImportEleve e{};
    e.Ident = 1, e.Classe = 2, e.Eleve = 9999, e.DateSortie = 46000;
    ASSERT_TRUE(AjouterLigneImport(ImportEleves, e));
    LigneImportEleveGroupe eg{};
    eg.Groupe = 3, eg.Eleve = 9999;
    ASSERT_TRUE(AjouterLigneImport(ImportElevesGroupes, eg));
    LigneImportResponsable resp{};
    resp.Ident = 1, resp.Responsables = 9999, resp.NumeroResponsable = 1, resp.Civilite = 95;
    ASSERT_TRUE(AjouterLigneImport(ImportResponsables, resp));
    LigneImportMatiereEleve me{};
    me.Matiere = 10, me.Eleve = 77, me.Ordre = 1;
    ASSERT_TRUE(AjouterLigneImport(ImportMatieresEleves, me));
    LigneImportRelationRessources r{};
    r.Ident = 1, r.GenreRessource1 = 1, r.Ressource1 = 94, r.GenreRessource2 = 2, r.Ressource2 = 2;
    ASSERT_TRUE(AjouterLigneImport(ImportRelationsRessources, r));

    ASSERT_TRUE(CreerClasse("ZTEMOIN"));
    const int genre = ClasseCourante().GenreNotation;
    const std::string niveau = ClasseCourante().Niveau ? RecordStructureVyx<Niveau>(UniteNiveaux(), ClasseCourante().Niveau).Nom.Texte() : "-";
    const uint32_t classeEleves = UniteRelationsClasseEleve().Compter(), groupeEleves = UniteRelationsGroupeEleve().Compter();
    const uint32_t liens = UniteRelationsGroupeClasse().Compter(), options = UniteRelationsMatiereEleve().Compter();
    ConstruireStructureVyx();
    LierGroupesClassesVyx();
    ImporterOptionsElevesVyx();
    ImporterDatesSortieVyx();
    ImporterCivilitesResponsablesVyx();

    const auto s = Structure();
    EXPECT_TRUE(Contient(s, "classe ZETA niveau=" + niveau + " pp=- genre=" + std::to_string(genre))) << TexteStructureVyx(s);
    EXPECT_TRUE(Contient(s, "groupe LATIN")) << TexteStructureVyx(s);
    EXPECT_NE(Stage<LigneImportClasse>(ImportClasses, 2).Classe, 0u);
    EXPECT_EQ(UniteRelationsClasseEleve().Compter(), classeEleves);
    EXPECT_EQ(UniteRelationsGroupeEleve().Compter(), groupeEleves);
    EXPECT_EQ(UniteRelationsGroupeClasse().Compter(), liens);
    EXPECT_EQ(UniteRelationsMatiereEleve().Compter(), options);
}

} // namespace

namespace {

// The pupils' part of an import: the classes' correspondence form cancelled imports no pupil; once
// validated, the new pupils join their class and the exit dates are set; a form is opened only for
// an entity left unmatched.
TEST_F(StructureImportVyx_, ElevesApresLesCorrespondances) {
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    LigneImportClasse c{};
    c.Ident = 11, c.Nom.Affecter("4B");
    ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
    ASSERT_TRUE(CreerEleve("MARTIN", "Ali", 0, 0));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    LigneImportEleve e{};
    e.Ident = 1, e.Classe = 11, e.Eleve = eleve, e.DateSortie = 46500;
    ASSERT_TRUE(AjouterLigneImport(ImportEleves, e));
    Importer(kImportDonneesVyx, kDonneesNouveauxEleves);
    const uint32_t placements = UniteRelationsClasseEleve().Compter();

    std::vector<int> formes;
    DialoguesElevesVyx d;
    d.Correspondance = [&](uint8_t genre) {
        formes.push_back(genre);
        return 2;
    };
    EXPECT_FALSE(ImporterElevesVyx(d));
    EXPECT_EQ(formes, std::vector<int>{1});
    EXPECT_EQ(UniteRelationsClasseEleve().Compter(), placements);
    EXPECT_EQ(RecordStructureVyx<Eleve>(UniteEleves(), eleve).DateSortie, 0);

    // the form pairs the class, as its "Valider" does
    d.Correspondance = [&](uint8_t genre) {
        formes.push_back(genre);
        auto l = Stage<LigneImportClasse>(ImportClasses, 11);
        l.Classe = ClasseIdentDHandle(classe);
        EnregistrementCourant<LigneImportClasse>(ImportClasses) = l;
        StockageModifierRecord(ImportClasses);
        return 1;
    };
    EXPECT_TRUE(ImporterElevesVyx(d));
    EXPECT_EQ(formes, (std::vector<int>{1, 1}));
    EXPECT_EQ(LireClasseEleveALaDate(eleve, PremiereDateAnneeRelations() + 363), classe);
    EXPECT_EQ(RecordStructureVyx<Eleve>(UniteEleves(), eleve).DateSortie, 46500);
    EXPECT_TRUE(ImporterElevesVyx(d));
    EXPECT_EQ(formes.size(), 2u) << "nothing left unmatched: no form";
}


// The pupils' part with updated pupils only: the staged civilities made and given to the guardians,
// the update run, the staged subjects matched by code and label (one staged without a code) and the
// options written in rank order, the exit date set; no pupil placed in a class, that being the new
// pupils' part.
TEST_F(StructureImportVyx_, ElevesMisAJour) {
    ASSERT_TRUE(CreerClasse("4B"));
    LigneImportClasse c{};
    c.Ident = 11, c.Nom.Affecter("4B"), c.Classe = ClasseCourante().Ident;
    ASSERT_TRUE(AjouterLigneImport(ImportClasses, c));
    ASSERT_TRUE(CreerEleve("MARTIN", "Ali", 0, 0));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    LigneImportEleve e{};
    e.Ident = 1, e.Classe = 11, e.Eleve = eleve, e.DateSortie = 46500;
    ASSERT_TRUE(AjouterLigneImport(ImportEleves, e));
    Responsables famille;
    ResponsablesInitialiserEnregistrement(famille);
    famille.R[0].Nom.Affecter("MARTIN");
    famille.R[1].Prenoms.Affecter("Ines");
    ASSERT_TRUE(CreerResponsables(famille));
    LigneImportCivilite civ{};
    civ.Ident = 7, civ.Nom.Affecter("Dr");
    ASSERT_TRUE(AjouterLigneImport(ImportCivilites, civ));
    LigneImportResponsable resp{};
    resp.Ident = 1, resp.Responsables = StockageNumeroRecordCourant(UniteResponsables().Table()), resp.NumeroResponsable = 2, resp.Civilite = 7;
    ASSERT_TRUE(AjouterLigneImport(ImportResponsables, resp));
    const std::string longue = "HISTOIRE-GEOGRAPHIE-EDUC";
    ASSERT_TRUE(CreerMatiere("ANGLAIS", "AGL", 0, 0xFFFF, false));
    ASSERT_TRUE(CreerMatiere(longue, longue.substr(0, 16), 0, 0xFFFF, false));
    LigneImportMatiere anglais{}, histoire{};
    anglais.Ident = 20, anglais.Libelle.Affecter("ANGLAIS"), anglais.Code.Affecter("AGL");
    histoire.Ident = 21, histoire.Libelle.Affecter(longue);
    ASSERT_TRUE(AjouterLigneImport(ImportMatieres, anglais));
    ASSERT_TRUE(AjouterLigneImport(ImportMatieres, histoire));
    for (const auto& [matiere, rang] : {std::pair{21, 1}, std::pair{20, 2}}) {
        LigneImportMatiereEleve me{};
        me.Matiere = matiere, me.Eleve = 1, me.Ordre = rang;
        ASSERT_TRUE(AjouterLigneImport(ImportMatieresEleves, me));
    }
    Importer(kImportDonneesVyx, kDonneesMiseAJourEleves);
    const uint32_t placements = UniteRelationsClasseEleve().Compter();

    int misesAJour = 0, formes = 0;
    DialoguesElevesVyx d;
    d.MettreAJourEleves = [&] { ++misesAJour; };
    d.Correspondance = [&](uint8_t) { return ++formes, 1; };
    EXPECT_TRUE(ImporterElevesVyx(d));
    EXPECT_EQ(misesAJour, 1);
    EXPECT_EQ(formes, 0);
    EXPECT_EQ(UniteRelationsClasseEleve().Compter(), placements);
    EXPECT_EQ(RecordStructureVyx<Eleve>(UniteEleves(), eleve).DateSortie, 46500);
    const auto s = Structure();
    for (const std::string& l : {std::string("responsables  -, Ines Dr"), "option MARTIN Ali 1 " + longue.substr(0, 16) + " annee=1",
                                 std::string("option MARTIN Ali 2 AGL annee=1")})
        EXPECT_TRUE(Contient(s, l)) << l << "\n--- base:\n" << TexteStructureVyx(s);
    EXPECT_NE(Stage<LigneImportCivilite>(ImportCivilites, 7).Civilite, 0u);
}

} // namespace
