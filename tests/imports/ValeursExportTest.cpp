// The export of the school's records through the catalogue and the record walks: golden files of the
// pupils in separated text, fixed width and dBase, a value holding the separator, a quote and a line
// break, the subjects, classes and groups, services, internship masters and companies, staff and
// inspectors, the of-age rule the lists use, and the user's cursors left where they stood.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "BaseCasEleves.h"
#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "imports/texte/RecherchesImport.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "imports/exports/ParcoursExport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/VclImportExport.h"
#include "people/pupils/ColonnesEleve.h"
#include "tables/LectureDBase.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "foundation/Codage.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/SelectionPeriodes.h"
#include "imports/texte/FicheProgression.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/services/TvlMatieres.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TextesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlZone.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

class ValeursExport : public BaseCasEleves {
protected:
    TListeDonneesImportExportTVL liste_;
    TVyxFichierExport composant_;

    void SetUp() override {
        BaseCasEleves::SetUp();
        if (HasFatalFailure()) return;
        DeclarerDonnees(liste_);
        liste_.ValeursParDefaut();
        DeclarerTraitementsExport(liste_);
        // every record of the base in the extraction, as after "extract all"
        ElevesExtraireTout(true);
        for (uint32_t c : ClassesParNom()) ModifierExtraiteClasseParHandle(c, true);
    }
    std::string Chemin(const char* nom) const { return dossierBase_.path().toStdString() + "/" + nom; }

    // The kind's fields placed in that order, then the export run to the file.
    QByteArray Exporter(int32_t genre, const std::vector<std::string>& champs, uint8_t type, const std::string& separateur,
                        bool entete, const std::string& fichier) {
        TDonneeImportExport* donnee = liste_.DonneeParIdent(genre);
        EXPECT_NE(donnee, nullptr);
        if (!donnee) return {};
        donnee->ParcourirChamps([](TChampImportExport& c) { return c.SetPosition(kSensExport, 0, 0), false; });
        int32_t p = 0;
        for (const std::string& nom : champs) {
            TChampImportExport* c = donnee->ChampParNom(nom);
            EXPECT_NE(c, nullptr) << nom;
            if (c) c->SetPosition(kSensExport, 0, ++p);
        }
        donnee->SetComposantExport(&composant_);
        liste_.PreparerColonnes(*donnee, kSensExport, -1, 0, nullptr);
        donnee->SetComposantExport(nullptr);
        BrancherParcoursExport(composant_, genre);
        composant_.Destination = 0;
        composant_.TypeFichier = type == 0 ? 1 : 0;
        composant_.SetSeparateur(type == 2 ? separateur : std::string());
        composant_.SetAvecEntete(entete);
        composant_.SetNomFichier(fichier);
        composant_.Exporter(0, 0);
        EXPECT_EQ(composant_.Erreur, ieTermine);
        QFile f(QString::fromStdString(fichier));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    static std::string Lignes(const QByteArray& octets) { return CasTexte(octets.toStdString()); }
};

const std::vector<std::string> kChampsEleves = {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveClasse",
                                                "ColEleveGroupes", "ColEleveSexe", "ColEleveRedoubl", "ColEleveResp1Nom",
                                                "ColEleveResp2Prenom", "ColEleveNoNation"};

TEST_F(ValeursExport, PupilsGoldenSeparatedTextWithHeader) {
    const std::string texte = Lignes(Exporter(kGenreExportEleves, kChampsEleves, 2, ";", true, Chemin("EXP_ELEV.TXT")));
    // former pupils never appear; the order is the extraction index's
    EXPECT_EQ(texte,
              "Nom;Prénoms;Date de naissance;Classe;Groupes;Sexe;Redoublant;Nom du responsable 1;Prénom du responsable 2;Numéro national\r\n"
              "BERNARD;Lucas;12/11/2013;6A;;G;N;;;\r\n"
              "BLANC;Hugo;03/03/2013;6A;;G;N;BLANC;Marie;099000060HH\r\n"
              "BLANC;Zoé;04/04/2014;6B;;G;N;BLANC;Marie;099000061JJ\r\n"
              "COLIN;Théo;09/09/2014;6A;;G;N;;;099000041KK\r\n"
              "DUPONT;Jean;10/03/2014;6A;;G;N;DUPONT;;099000010AA\r\n"
              "DURAND;Léna;08/08/2014;6A;ANG1;G;N;;;099000040FF\r\n"
              "LÉGER;Inès;12/12/2013;6B;;G;N;;;\r\n"
              "LEROY;Paul;05/05/2014;6A;;G;O;LEROY;Marc;\r\n"
              "MacLEOD;Tom;01/06/2014;6B;;G;N;;;\r\n"
              "MARTIN;Emma;01/01/2014;6A;;G;N;;;099000050GG\r\n"
              "MARTIN;Emma;02/01/2014;6B;;G;N;;;\r\n"
              "PETIT;Jean;05/09/2013;6A;;G;N;;;099000030EE\r\n"
              "ROUX;Léo;03/03/2014;6B;;G;N;;;\r\n");
}

TEST_F(ValeursExport, PupilsGoldenFixedWidthAndDBaseReadBack) {
    const std::vector<std::string> champs = {"ColEleveNom", "ColElevePrenom", "ColEleveClasse"};
    const std::string fixe = Lignes(Exporter(kGenreExportEleves, champs, 1, "", false, Chemin("EXP_ELEV.TXT")));
    const size_t fin = fixe.find("\r\n");
    ASSERT_NE(fin, std::string::npos);
    EXPECT_EQ(fixe.substr(0, fin).rfind("BERNARD", 0), 0u);
    // every line the sum of the declared widths
    int32_t largeur = 0;
    for (const std::string& c : champs) largeur += liste_.DonneeParIdent(kGenreExportEleves)->ChampParNom(c)->Largeur;
    EXPECT_EQ(CasAnsi(fixe.substr(0, fin)).size(), size_t(largeur));

    Exporter(kGenreExportEleves, champs, 0, "", false, Chemin("EXP_ELEV.DBF"));
    FichierDBase f;
    ASSERT_TRUE(f.Ouvrir(Chemin("EXP_ELEV.DBF"))) << f.Erreur();
    ASSERT_EQ(f.NombreChamps(), 3u);
    std::vector<std::string> lus;
    f.Parcourir([&](const FichierDBase& d) {
        lus.push_back(CasTexte(d.LireChaine(f.Champs()[0].Nom) + "/" + d.LireChaine(f.Champs()[1].Nom) + "/" + d.LireChaine(f.Champs()[2].Nom)));
        return false;
    });
    ASSERT_EQ(lus.size(), 13u);
    EXPECT_EQ(lus[0], "BERNARD/Lucas/6A");
    EXPECT_EQ(lus[6], "LÉGER/Inès/6B");
}

// An address holding the separator, a quote and a line break goes between quotes and reads back.
TEST_F(ValeursExport, ValuesThatWouldBreakTheLineAreQuotedAndReadBack) {
    const uint32_t eleve = NouvelEleve("AAA", "Zed", Date(1, 2, 2014), classe6A_, [](Eleve& e) {
        e.Adresse[0].Affecter("3; rue \"Haute\"");
        e.Adresse[1].Affecter("b\xE2t. 2\r\n\xE9tage 1");
    });
    ASSERT_NE(eleve, 0u);
    ElevesExtraireTout(true);
    const QByteArray octets = Exporter(kGenreExportEleves, {"ColEleveNom", "ColEleveAdresse1", "ColEleveAdresse2"}, 2, ";",
                                       false, Chemin("ADR.TXT"));
    EXPECT_TRUE(octets.startsWith("AAA;\"3; rue \"\"Haute\"\"\";\"b\xE2t. 2\r\n\xE9tage 1\"\r\n")) << octets.left(80).toStdString();
    std::vector<std::string> relus;
    TVyxFichierImport i;
    i.SetNomFichier(Chemin("ADR.TXT"));
    i.SetSeparateur(";");
    static std::vector<std::string>* sRelus = nullptr;
    sRelus = &relus;
    for (int k = 0; k < 3; ++k)
        i.AjouterColonne("C", 256, 0, 0, [](TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& t, bool&) {
            sRelus->push_back(t);
        });
    i.Importer(1);
    EXPECT_EQ(i.Erreur, ieTermine);
    ASSERT_GE(relus.size(), 3u);
    EXPECT_EQ(relus[1], "3; rue \"Haute\"");
    EXPECT_EQ(relus[2], "b\xE2t. 2\r\n\xE9tage 1");
}

TEST_F(ValeursExport, SubjectsClassesAndGroups) {
    ModifierExtraiteMatiereParHandle(PremierTel<Matiere>(UniteMatieres(), [](const Matiere& m) { return m.Code.Texte() == "AGL1"; }), true);
    EXPECT_EQ(Lignes(Exporter(kGenreExportMatieres, {"ColMatiereCode", "ColMatiereLibelle"}, 2, ";", false, Chemin("MAT.TXT"))),
              "AGL1;ANGLAIS LV1\r\n");
    GroupesParcourir([](void*) { return GroupeMettreExtrait(true), false; }, nullptr);
    EXPECT_EQ(Lignes(Exporter(kGenreExportGroupes, {"ColGroupeNom", "ColGroupeClasse", "ColGroupeNotation"}, 2, "\t", false,
                              Chemin("GRO.TXT"))),
              "ANG1\t6A\tIndéterminée\r\nLATIN\t\tIndéterminée\r\n");
    // a principal teacher without civility: name and first name; a class without transcript template: empty
    const uint32_t prof = PremierTel<Professeur>(UniteProfesseurs(), [](const Professeur& p) { return p.Nom.Texte() == "PROF"; });
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe6A_));
    ASSERT_TRUE(ModifierProfPrincipalClasse(prof));
    EXPECT_EQ(Lignes(Exporter(kGenreExportClasses, {"ColClasseNom", "ColClasseNotation", "ColClasseProfPrincipal", "ColClasseMaquetteReleve"},
                              2, ";", false, Chemin("CLA.TXT"))),
              "6A;Trimestrielle;PROF Anglais;\r\n6B;Trimestrielle;;\r\n");
    EXPECT_EQ(Lignes(Exporter(kGenreExportClasses, {"ColClasseNom", "ColClasseNotation"}, 2, ";", true, Chemin("CLA.TXT"))),
              "Nom de la classe;Notation de la classe\r\n6A;Trimestrielle\r\n6B;Trimestrielle\r\n");
}

// Each named guardian of the extracted pupils' guardians records once, by name; a record shared by
// siblings gives its two guardians once.
TEST_F(ValeursExport, GuardiansByNameEachOnce) {
    EXPECT_EQ(Lignes(Exporter(kGenreExportResponsables, {"ColResponsableNom", "ColResponsablePrenoms", "ColResponsableEmail"}, 2, ";",
                              false, Chemin("EXP_RES.TXT"))),
              "BLANC;Marie;marie@essai.invalid\r\nBLANC;Pierre;\r\nDUPONT;Alain;\r\nLEROY;Anne;\r\nLEROY;Marc;\r\n");
}

// The guardians out of the extraction stay out: a record whose first guardian is left out and the
// second kept gives one line, the second's.
TEST_F(ValeursExport, GuardiansOutOfTheExtractionStayOut) {
    const std::vector<std::string> champs = {"ColResponsableNom", "ColResponsablePrenoms"};
    uint32_t couple = 0;
    std::string premier, second;
    ParcourirNumeros(UniteResponsables().Table(), [&] {
        const Responsables& r = ResponsablesCourant();
        if (!r.R[0].Nom.Longueur || !r.R[1].Nom.Longueur) return false;
        couple = NumeroCourant(UniteResponsables());
        premier = r.R[0].Nom.Texte() + ";" + r.R[0].Prenoms.Texte() + "\r\n";
        second = r.R[1].Nom.Texte() + ";" + r.R[1].Prenoms.Texte() + "\r\n";
        return true;
    });
    ASSERT_NE(couple, 0u) << "a record with two guardians";
    const std::string tous = Lignes(Exporter(kGenreExportResponsables, champs, 2, ";", false, Chemin("EXP_RES.TXT")));
    ASSERT_NE(tous.find(premier), std::string::npos) << tous;
    ASSERT_TRUE(AllerAuRecordUnite(UniteResponsables(), couple));
    ASSERT_TRUE(ModifierExtractionResponsable(false, 1));
    std::string attendu = tous;
    attendu.erase(attendu.find(premier), premier.size());
    const std::string apres = Lignes(Exporter(kGenreExportResponsables, champs, 2, ";", false, Chemin("EXP_RES.TXT")));
    EXPECT_EQ(apres, attendu);
    EXPECT_NE(apres.find(second), std::string::npos);
}

// Of age as the pupils list says it: the 18th birthday reached on the calendar (not "more than 6575
// days"); no birth date is under age.
TEST_F(ValeursExport, OfAgeFollowsTheListsRule) {
    const double aujourdhui = std::floor(Maintenant());
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(aujourdhui, a, m, j);
    struct Cas {
        const char* Prenom;
        double Naissance;
        const char* Attendu;
    };
    const double dixHuitAns = EncoderDate(a - 18, m, j == 29 && m == 2 ? 28 : j);
    const std::vector<Cas> cas = {
        {"Anniversaire", dixHuitAns, "Majeur"},
        {"Veille", dixHuitAns + 1, "Mineur"},
        {"SansDate", 0, "Mineur"},
        {"Enfant", aujourdhui - 3000, "Mineur"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Prenom);
        NouvelEleve("MAJ", c.Prenom, c.Naissance, classe6A_);
        EXPECT_EQ(EleveEstMajeur(c.Naissance, Maintenant()) ? std::string("Majeur") : std::string("Mineur"), c.Attendu);
    }
    ElevesExtraireTout(true);
    const std::string t = Lignes(Exporter(kGenreExportEleves, {"ColElevePrenom", "ColEleveMajeur"}, 2, ";", false, Chemin("MAJ.TXT")));
    for (const Cas& c : cas) EXPECT_NE(t.find(std::string(c.Prenom) + ";" + c.Attendu + "\r\n"), std::string::npos) << t;
}

// The user's cursors stand where they stood: a walk keeps numbers and reads values.
TEST_F(ValeursExport, TheUsersCursorsAreLeftWhereTheyStood) {
    const uint32_t eleve = PremierTel<Eleve>(UniteEleves(), [](const Eleve& e) { return e.Nom.Texte() == "ROUX"; });
    SurEleve(eleve);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe6B_));
    Exporter(kGenreExportEleves, kChampsEleves, 2, ";", true, Chemin("E.TXT"));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), eleve);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteClasses().Table()), classe6B_);
}

// The walk moves the progress window's bar to its end when the assistant has opened it, and opens
// none by itself.
TEST_F(ValeursExport, TheWalkMovesTheOpenProgressWindow) {
    Exporter(kGenreExportResponsables, {"ColResponsableNom"}, 2, ";", false, Chemin("EXP_RES.TXT"));
    EXPECT_EQ(FicheProgressionOuverte(), nullptr);
    OuvrirFicheProgression(nullptr, "Exportation en cours...");
    TFicheProgression* f = FicheProgressionOuverte();
    ASSERT_NE(f, nullptr);
    AvancerFicheProgression(nullptr, 0, 5, false);
    ASSERT_EQ(f->Gauge->Position(), 0);
    Exporter(kGenreExportResponsables, {"ColResponsableNom"}, 2, ";", false, Chemin("EXP_RES.TXT"));
    EXPECT_EQ(f->Gauge->Position(), 100);
    FermerFicheProgression();
}

// The council date of the period of the averages shown for a class of that period's scheme; none
// over the year. The report-card template: the class's for the period, else the first by name.
TEST_F(ValeursExport, ClassesCouncilDateAndReportCard) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe6A_));
    ASSERT_TRUE(ModifierDateConseilClasse(1, false, Date(3, 12, 2026)));
    const SelectionPeriode garde = AffichagePeriodes.Selection;
    // the first trimester
    CalculerSelectionPeriode(PeriodeDuRangStandard(1, 1), AffichagePeriodes.Selection);
    const std::vector<std::string> champs = {"ColClasseNom", "ColClasseDateConseil", "ColClasseBulletin"};
    const std::string parPeriode = Lignes(Exporter(kGenreExportClasses, champs, 2, ";", false, Chemin("CLA.TXT")));
    AffichagePeriodes.Selection = SelectionPeriode{};
    const std::string surLAnnee = Lignes(Exporter(kGenreExportClasses, champs, 2, ";", false, Chemin("CLA.TXT")));
    AffichagePeriodes.Selection = garde;
    // the new base's one template
    EXPECT_EQ(parPeriode, "6A;" + DateEnTexteCourt(Date(3, 12, 2026)) + ";Standard\r\n6B;;Standard\r\n");
    EXPECT_EQ(surLAnnee, "6A;;Standard\r\n6B;;Standard\r\n");
}

// Each row of the services list once, in its order: a teacher without civility starts with a space.
TEST_F(ValeursExport, ServicesOfTheServicesList) {
    EXPECT_EQ(Lignes(Exporter(kGenreExportServices,
                              {"ColServiceMatiere", "ColServiceSousMatiere", "ColServiceEleve", "ColServiceGroupe",
                               "ColServiceProfesseur", "ColServiceFacultatif", "ColServiceCoefficientGeneral"},
                              2, ";", true, Chemin("EXP_SER.TXT"))),
              "Matière;Sous-matière;Classes;Groupe;Professeurs du service;Facultatif;Coefficient\r\n"
              "ANGLAIS LV1;;6A;; PROF Anglais;NON;1,00\r\n"
              "ANGLAIS LV1;;6B;; PROF Anglais;NON;1,00\r\n");
}

// The coefficient of a services row: a main row gives its subject's general coefficient in its class
// (and two spaces, which a separated text drops); a group's service the one the classes of its
// sub-services share, "#" when they differ; a sub-service its own, "¹" when it differs between the
// periods of a whole-year selection.
class ValeursExportServices : public ValeursExport {
protected:
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    ::essai::GardeCrochet<int> vue_{VueRessourceCourante};
    ::essai::GardeCrochet<ChoixServicesExport> choix_{ParcoursExport().ChoixServices};
    uint32_t anglais_ = 0, service6A_ = 0, sousService_ = 0;

    void SetUp() override {
        ValeursExport::SetUp();
        if (HasFatalFailure()) return;
        for (uint32_t m : NumerosDansIndex(UniteMatieres(), 1))
            if (LireEnregistrement<Matiere>(m)->Libelle.Texte() == "ANGLAIS LV1") anglais_ = m;
        ASSERT_NE(anglais_, 0u);
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("PROF", "Anglais"));
        const uint32_t prof = NumeroCourant(UniteProfesseurs());
        uint32_t ident = 0;
        EXPECT_FALSE(TrouverOuCreerService(anglais_, classe6A_, 0, ident, true, 0, prof)) << "the base's service";
        service6A_ = NumeroCourant(UniteServices());
        ASSERT_TRUE(EcrireCoefficientGeneralClasse(classe6A_, anglais_, 1, TNote(2 * 256)));
        ASSERT_TRUE(CreerSousMatiere(anglais_, "ORAL"));
        const uint32_t oral = NumeroCourant(UniteSousMatieres());
        ASSERT_TRUE(CreerSousService(service6A_, oral, 3 * 256));
        sousService_ = NumeroCourant(UniteServices());
        // the group's service, with a sub-service in 6A (2.00) and one in 6B (1.00)
        uint32_t groupe = 0;
        ASSERT_TRUE(TrouverOuCreerService(anglais_, 0, groupeANG1_, groupe, true, 0, prof));
        const Service g = ServiceCourant();
        for (uint32_t c : {classe6A_, classe6B_}) {
            Service r;
            ServicesInitialiserEnregistrement(r);
            r.Principal = 0;
            r.Genre = g.Genre;
            r.Pere = g.Ident;
            r.Matiere = oral;
            r.Professeur = prof;
            r.Classe = c;
            r.Groupe = groupeANG1_;
            ASSERT_TRUE(ServicesCreer(r, nullptr, true));
        }
        VueRessourceCourante = 0;
    }
    std::string Services(const char* fichier) {
        return Lignes(Exporter(kGenreExportServices, {"ColServiceSousMatiere", "ColServiceEleve", "ColServiceGroupe", "ColServiceCoefficientGeneral"},
                               2, ";", false, Chemin(fichier)));
    }
    static void Contient(const std::string& texte, const std::vector<std::string>& lignes) {
        for (const std::string& l : lignes) EXPECT_NE(("\r\n" + texte).find("\r\n" + l + "\r\n"), std::string::npos) << l << "\n" << texte;
    }
};

TEST_F(ValeursExportServices, CoefficientOfEachKindOfRow) {
    const uint32_t trimestre1 = PeriodeDuRangStandard(1, 1), trimestre2 = PeriodeDuRangStandard(2, 1);
    AffichagePeriodes.Selection.Genre = 0;
    AffichagePeriodes.Selection.Periode = trimestre1;
    Contient(Services("EXP_SER.TXT"), {";6A;;2,00", "ORAL;6A;;3,00", ";6B;;1,00", ";;ANG1;#", "ORAL;6A;ANG1;1,00", "ORAL;6B;ANG1;1,00"});
    // the sub-service weighs 5.00 in the second trimester: over the year it has no one coefficient
    ASSERT_TRUE(ChercherRelationPeriodeService(trimestre2, sousService_));
    ASSERT_TRUE(ModifierCoefficientServiceRelationPeriodeService(5 * 256));
    Contient(Services("EXP_SER.TXT"), {"ORAL;6A;;3,00"});
    AffichagePeriodes.Selection.Genre = 1;
    AffichagePeriodes.Selection.Periode = 0;
    Contient(Services("EXP_SER.TXT"), {";6A;;2,00", "ORAL;6A;;¹", ";;ANG1;#", "ORAL;6B;ANG1;1,00"});
    // the two classes at 2.00: the group's service has one again
    ASSERT_TRUE(EcrireCoefficientGeneralClasse(classe6B_, anglais_, 1, TNote(2 * 256)));
    Contient(Services("EXP_SER.TXT"), {";;ANG1;2,00", ";6B;;2,00"});
    // a fixed width keeps the two spaces of a main row within the column's five characters
    const std::string fixe = Lignes(Exporter(kGenreExportServices, {"ColServiceEleve", "ColServiceCoefficientGeneral"}, 1, "", false,
                                             Chemin("EXP_SER.TXT")));
    EXPECT_NE(fixe.find("2,00 \r\n"), std::string::npos) << fixe;
}

// The services of the resources selected in the view shown, or of every resource of its kind.
TEST_F(ValeursExportServices, TheOptionsTakeTheViewsSelectionOrEveryResource) {
    ::essai::GardeCrochet<int> genre{SelectionRessources.Genre};
    VueRessourceCourante = SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe6B_});
    ParcoursExport().ChoixServices = ChoixServicesExport::Affiches;
    const std::string affiches = Services("EXP_SER.TXT");
    Contient(affiches, {";6B;;1,00"});
    EXPECT_EQ(affiches.find(";6A;;"), std::string::npos) << affiches;
    EXPECT_EQ(affiches.find("ORAL;6A;;"), std::string::npos) << affiches;
    ParcoursExport().ChoixServices = ChoixServicesExport::Tous;
    Contient(Services("EXP_SER.TXT"), {";6A;;2,00", "ORAL;6A;;2,00", ";6B;;1,00"});
    SelectionRessources[kVueRessourceClasses].Vider();
}

// The masters of the pupils of the active classes, with their company's data; a master without a
// company writes empty company fields. Companies by name.
TEST_F(ValeursExport, InternshipMastersAndCompanies) {
    ASSERT_TRUE(CreerEntreprise("ZINC ET FILS"));
    const uint32_t zinc = NumeroCourant(UniteEntreprises());
    Entreprise image = EntrepriseCourante();
    image.Adresse[0].Affecter("1 quai Nord");
    image.CodePostal.Affecter("75001");
    image.Ville.Affecter("PARIS");
    ASSERT_TRUE(ModifierEntreprise(image));
    ASSERT_TRUE(CreerEntreprise("ATELIER; \"A\""));
    ASSERT_TRUE(CreerMaitreDeStage("MAITRE", "Alice"));
    const uint32_t alice = NumeroCourant(UniteMaitresDeStage());
    ASSERT_TRUE(ModifierEntrepriseMaitreDeStage(zinc));
    ASSERT_TRUE(ModifierEmailMaitreDeStage("alice@essai.invalid"));
    ASSERT_TRUE(CreerMaitreDeStage("SEUL", "Bob"));
    const uint32_t bob = NumeroCourant(UniteMaitresDeStage());
    ASSERT_TRUE(CreerMaitreDeStage("SANS", "Stagiaire"));
    NouvelEleve("STAGE", "Un", Date(1, 2, 2010), classe6A_, [&](Eleve& e) { e.MaitreStage = alice; });
    NouvelEleve("STAGE", "Deux", Date(1, 2, 2010), classe6B_, [&](Eleve& e) { e.MaitreStage = bob; });
    const std::string maitres =
            Lignes(Exporter(kGenreExportMaitresDeStage,
                            {"ColMaitreDeStageNom", "ColMaitreDeStagePrenom", "ColMaitreDeStageEMail", "ColMaitreDeStageRaisonEntrep",
                             "ColMaitreDeStageAdres1Entrep", "ColMaitreDeStageCPostalEntrep", "ColMaitreDeStageVilleEntrep"},
                            2, ";", false, Chemin("EXP_MDS.TXT")));
    EXPECT_NE(maitres.find("MAITRE;Alice;alice@essai.invalid;ZINC ET FILS;1 quai Nord;75001;PARIS\r\n"), std::string::npos) << maitres;
    EXPECT_NE(maitres.find("SEUL;Bob;;;;;\r\n"), std::string::npos) << maitres;
    EXPECT_EQ(maitres.find("SANS"), std::string::npos) << maitres;
    EXPECT_EQ(Lignes(Exporter(kGenreExportEntreprises, {"ColMaitreDeStageRaisonEntrep", "ColMaitreDeStageVilleEntrep"}, 2, ";", true,
                              Chemin("EXP_ENT.TXT"))),
              "Entreprise;Ville\r\n\"ATELIER; \"\"A\"\"\";\r\nZINC ET FILS;PARIS\r\n");
}

// Staff and inspectors apart: the inspectors' function sorts a member into the inspectors only.
// A teacher's web password goes in clear only into a file: the clipboard, whose copy takes what the
// list shows, gets it masked, as the preview does.
TEST_F(ValeursExport, TheClipboardGetsTheWebPasswordMasked) {
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("PROF", "Anglais"));
    ASSERT_TRUE(ModifierMotDePasseInternetProfesseur(TMotDePasse::Coder("SECRET1", {}), false));
    ExtraireTousProfesseurs(true);
    const std::vector<std::string> champs = {"ColProfNom", "ColProfMotDePasseInternet"};
    EXPECT_NE(Lignes(Exporter(kGenreExportProfesseurs, champs, 2, ";", false, Chemin("EXP_PRO.TXT"))).find("PROF;SECRET1\r\n"),
              std::string::npos)
            << "in clear in a file";
    QGuiApplication::clipboard()->setText("avant");
    composant_.Destination = 2;
    composant_.Exporter(0, 0);
    ASSERT_EQ(composant_.Erreur, ieTermine);
    const std::string copie = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(copie.find("PROF;*****"), std::string::npos) << copie;
    EXPECT_EQ(copie.find("SECRET1"), std::string::npos) << copie;
}

TEST_F(ValeursExport, StaffAndInspectorsGolden) {
    if (!RecupererFonctionIPR()) CreerFonctionsParDefaut();
    const uint32_t ipr = RecupererFonctionIPR();
    ASSERT_NE(ipr, 0u);
    ASSERT_TRUE(CreerAgent("DURAND", "Paul"));
    ASSERT_TRUE(ModifierExtraitAgentCourant(true));
    ASSERT_TRUE(ModifierAutorisationSanctionAgent(true));
    ASSERT_TRUE(ModifierEmailInfosAgent("paul@essai.invalid"));
    ASSERT_TRUE(ModifierVilleInfosAgent("LYON"));
    ASSERT_TRUE(CreerAgent("INSPECT", "Iris"));
    ASSERT_TRUE(ModifierExtraitAgentCourant(true));
    ASSERT_TRUE(ModifierFonctionAgent(ipr));
    ASSERT_TRUE(ModifierTelPortInfosAgent("0600000001"));
    ASSERT_TRUE(CreerAgent("HORS", "Extraction"));
    ASSERT_TRUE(ModifierExtraitAgentCourant(false));
    // the base's own members (one a function) come too, as extracted
    const std::string personnels = Lignes(Exporter(kGenreExportPersonnels,
                                                   {"ColPersonnelNom", "ColPersonnelPrenoms", "ColPersonnelAutoSanction",
                                                    "ColPersonnelEmail", "ColPersonnelVille"},
                                                   2, ";", false, Chemin("EXP_PER.TXT")));
    EXPECT_NE(personnels.find("\r\nDURAND;Paul;O;paul@essai.invalid;LYON\r\n"), std::string::npos) << personnels;
    EXPECT_EQ(personnels.find("INSPECT"), std::string::npos) << personnels;
    EXPECT_EQ(personnels.find("HORS"), std::string::npos) << personnels;
    EXPECT_EQ(Lignes(Exporter(kGenreExportInspecteurs,
                              {"ColInspecteurNom", "ColInspecteurPrenoms", "ColInspecteurDiscipline", "ColInspecteurPortable"}, 2,
                              ";", false, Chemin("EXP_INS.TXT"))),
              "INSPECT;Iris;;0600000001\r\n");
}

// The marks: a block per service with tests (its line, the tests' dates, coefficients and optional
// flags, a line per pupil in name order); a service without tests writes nothing.
class ValeursExportNotes : public ValeursExport {
protected:
    ::essai::GardeCrochet<int> vue_{VueRessourceCourante};
    ::essai::GardeCrochet<ChoixServicesExport> choix_{ParcoursExport().ChoixServices};
    GardeContexteCalcul contexte_;
    uint32_t service6B_ = 0;
    std::vector<uint32_t> devoirs_;

    void SetUp() override {
        ValeursExport::SetUp();
        if (HasFatalFailure()) return;
        VueRessourceCourante = 0;
        ParcoursExport().ChoixServices = ChoixServicesExport::Tous;
        uint32_t anglais = 0;
        for (uint32_t m : NumerosDansIndex(UniteMatieres(), 1))
            if (LireEnregistrement<Matiere>(m)->Libelle.Texte() == "ANGLAIS LV1") anglais = m;
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("PROF", "Anglais"));
        const uint32_t prof = NumeroCourant(UniteProfesseurs());
        uint32_t ident = 0;
        EXPECT_FALSE(TrouverOuCreerService(anglais, classe6B_, 0, ident, true, 0, prof));
        service6B_ = NumeroCourant(UniteServices());
        // the averages of the third trimester, where the new tests stand
        const uint32_t s2 = kPeriodeT3;
        AffichagePeriodes.GenreAffiche = 1;
        ChoisirPeriodeCalcul(2, s2);
        // 5 March (coefficient 1), 12 March optional (2.5), 2 April (1)
        const std::pair<double, TNote> devoirs[] = {{EncoderDate(2027, 3, 5), TNote(256)},
                                                    {EncoderDate(2027, 3, 12), TNote(2 * 256 + 50)},
                                                    {EncoderDate(2027, 4, 2), TNote(256)}};
        for (const auto& [date, coefficient] : devoirs) {
            ASSERT_TRUE(CreerDevoir(service6B_, coefficient, false, date, date == devoirs[1].first, false, "", kNoteVingt, false, {{service6B_, s2, 0}}));
            devoirs_.push_back(NumeroCourant(UniteTableDevoirs()));
        }
    }
    uint32_t Eleve6B(const std::string& nom) {
        return PremierTel<Eleve>(UniteEleves(), [&](const Eleve& e) { return e.Nom.Texte() == nom; });
    }
    std::string Notes(const std::vector<std::string>& champs, const std::string& separateur = ";") {
        return Lignes(Exporter(kGenreExportNotes, champs, separateur.empty() ? 1 : 2, separateur, false, Chemin("EXP_NOT.TXT")));
    }
};

const std::vector<std::string> kChampsNotes = {"ColNoteEleve0", "ColNoteEleve1", "ColNoteEleve2", "ColNoteEleve3", "ColNoteEleve4",
                                               "ColNoteEleve5", "ColNoteEleve6", "ColNoteEleve7", "ColNoteEleve8", "ColNoteEleve9",
                                               "ColNoteEleve10", "ColNoteEleve11", "ColNoteNomEleve", "ColNotePrenomEleve",
                                               "ColNoteMoyb", "ColNoteMoyn", "ColNoteNotes"};

TEST_F(ValeursExportNotes, OneBlockPerServiceWithTests) {
    const uint32_t macleod = Eleve6B("MacLEOD"), roux = Eleve6B("ROUX");
    ASSERT_NE(macleod, 0u);
    ASSERT_NE(roux, 0u);
    ASSERT_TRUE(NoteDEleveCreer(TNote(12 * 256 + 50), macleod, devoirs_[0], true));
    ASSERT_TRUE(NoteDEleveCreer(kNoteAbsent, macleod, devoirs_[1], true));
    ASSERT_TRUE(NoteDEleveCreer(TNote(8 * 256), macleod, devoirs_[2], true));
    ASSERT_TRUE(NoteDEleveCreer(TNote(15 * 256), roux, devoirs_[0], true));
    const std::string texte = Notes(kChampsNotes);
    std::vector<std::string> lignes;
    for (size_t d = 0, f; (f = texte.find("\r\n", d)) != std::string::npos; d = f + 2) lignes.push_back(texte.substr(d, f - d));
    // 6A: 1 + 3 + its 8 pupils; 6B: 1 + 3 + its 5 pupils; every test of the service
    ASSERT_EQ(lignes.size(), 12u + 9u) << texte;
    EXPECT_EQ(lignes[12].rfind("ANGLAIS LV1;6B; PROF;Obligatoire;", 0), 0u) << lignes[12];
    EXPECT_EQ(lignes[12].substr(lignes[12].size() - 5), ";1,00") << lignes[12];
    EXPECT_EQ(lignes[13], ";;;;12/11;05/03;12/03;02/04;");
    EXPECT_EQ(lignes[14], ";;;;1;1;2,5;1;");
    EXPECT_EQ(lignes[15], ";;;;Obligatoire;Obligatoire;Facultatif;Obligatoire;");
    // name order; a pupil without marks has one space per test
    EXPECT_EQ(lignes[16], "BLANC;Zoé;;; ; ; ; ;");
    // the marks after the two averages' cells
    EXPECT_EQ(lignes[18].rfind("MacLEOD;Tom;", 0), 0u) << lignes[18];
    EXPECT_EQ(lignes[18].substr(lignes[18].size() - 18), "; ;12,50;Abs;8,00;") << lignes[18];
    EXPECT_EQ(lignes[20].rfind("ROUX;Léo;", 0), 0u) << lignes[20];
    EXPECT_EQ(lignes[20].substr(lignes[20].size() - 13), "; ;15,00; ; ;") << lignes[20];
}

// Fixed width: the test cells stand under the pupils' marks.
TEST_F(ValeursExportNotes, FixedWidthAlignsTheTestsWithTheMarks) {
    ASSERT_TRUE(NoteDEleveCreer(TNote(12 * 256 + 50), Eleve6B("MacLEOD"), devoirs_[0], true));
    const std::string texte = Notes({"ColNoteEleve1", "ColNoteEleve6", "ColNoteEleve8", "ColNoteNomEleve", "ColNoteNotes"}, "");
    EXPECT_NE(texte.find("\r\n" + std::string(32, ' ') + "12/11   05/03   12/03   02/04   \r\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\r\nMacLEOD" + std::string(32 - 7, ' ') + "        12,50                   \r\n"), std::string::npos) << texte;
}

// Whatever line kinds are left out, every block ends: only the service line's first fields give one
// line per service; without the coefficients or the optional flags, those lines are skipped.
TEST_F(ValeursExportNotes, EveryChoiceOfFieldsEnds) {
    struct Cas {
        std::vector<std::string> Champs;
        size_t Lignes;
        std::string Premiere;
    };
    const Cas cas[] = {
            {{"ColNoteEleve1", "ColNoteEleve2", "ColNoteEleve3"}, 2, "ANGLAIS LV1;6A; PROF"},
            {{"ColNoteEleve1", "ColNoteEleve6", "ColNoteEleve8", "ColNoteNomEleve", "ColNoteNotes"}, (1 + 1 + 8) + (1 + 1 + 5), "ANGLAIS LV1;1,00"},
            {{"ColNoteEleve1", "ColNoteEleve6", "ColNoteEleve8", "ColNoteEleve10", "ColNotePrenomEleve", "ColNoteNotes"},
             (1 + 2 + 8) + (1 + 2 + 5), "ANGLAIS LV1;1,00"},
            {{"ColNoteEleve1", "ColNoteEleve6", "ColNoteEleve8", "ColNoteEleve9", "ColNoteNomEleve"}, (1 + 2 + 8) + (1 + 2 + 5), "ANGLAIS LV1;1,00"},
    };
    for (const Cas& c : cas) {
        const std::string texte = Notes(c.Champs);
        size_t n = 0;
        for (size_t d = 0; (d = texte.find("\r\n", d)) != std::string::npos; d += 2) ++n;
        EXPECT_EQ(n, c.Lignes) << texte;
        EXPECT_EQ(texte.substr(0, texte.find("\r\n")), c.Premiere) << texte;
    }
}


// The school-life kinds and the time sequences on a grid of four one-hour slots a day from 8h,
// Monday to Friday: one pupil of 6A with one record of each kind.
class ValeursExportVieScolaire : public ValeursExport {
protected:
    std::vector<LibellePlace> debut_ = std::vector<LibellePlace>(1), fin_ = std::vector<LibellePlace>(1);
    uint32_t eleve_ = 0;
    double lundi_ = 0;

    void SetUp() override {
        ValeursExport::SetUp();
        if (HasFatalFailure()) return;
        GrilleLibelles g;
        g.PlacesParHeure = 1;
        g.PlacesParJour = 4;
        g.HeuresParJour = 4;
        g.PremierePlaceApresMidi = 2;
        g.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        g.Debut = &debut_;
        g.Fin = &fin_;
        FichierBaseTables.GrilleHeures = [g] { return g; };
        FixerOrigineGrille(0);
        CreerLibellesHeures();
        ConstruireLibellesHeures(8 / 24.0);
        eleve_ = NouvelEleve("VALLES", "Jules", Date(3, 4, 2014), classe6A_);
        lundi_ = Date(14, 9, 2026);
    }
    void TearDown() override {
        FixerOrigineGrille(0);
        ValeursExport::TearDown();
    }
    uint32_t Place(double jour, uint32_t creneau) const { return ConvertirDateEnPlace(jour) + creneau; }
};

TEST_F(ValeursExportVieScolaire, EachKindWritesItsValues) {
    ASSERT_TRUE(MotifAbsenceCreer("Maladie"));
    const uint32_t motif = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    Absence a{};
    AbsenceInitialiserEnregistrement(a);
    a.Eleve = eleve_;
    a.Motif = motif;
    a.PlaceDebut = Place(lundi_, 1);
    a.PlaceFin = Place(lundi_ + 1, 3);
    a.DJBulletin = 450;
    ASSERT_TRUE(AbsenceCreerEnregistrement(a, false));
    ASSERT_TRUE(RetardCreer(eleve_, Place(lundi_ + 3, 0), 0, 0, "", 10));
    ASSERT_TRUE(CreerAbsenceRepas(eleve_, 3, lundi_ + 2));
    const uint32_t matiere = PremierTel<Matiere>(UniteMatieres(), [](const Matiere& m) { return m.Libelle.Longueur > 0; });
    ASSERT_NE(matiere, 0u);
    const std::string libelleMatiere = CasRecord<Matiere>(UniteMatieres(), matiere).Libelle.Texte();
    ASSERT_TRUE(DispenseCreer(eleve_, matiere, "Certificat", lundi_, lundi_ + 20));
    const uint32_t accompagnateur = NouvelEleve("BERTIN", "Ana", Date(5, 6, 2014), classe6A_);
    // the visit's record as a station's order writes it (the orders' pupil table is the schoollife
    // module's, not started here)
    PassageInfirmerie visite{};
    PassagesInfirmerieInitialiserEnregistrement(visite);
    visite.Eleve = eleve_;
    visite.HeureDepart = lundi_ + 4 + (10 * 60 + 15) / 1440.0;
    visite.HeureRetour = lundi_ + 4 + (10 * 60 + 40) / 1440.0;
    visite.Accompagnateur = accompagnateur;
    ASSERT_TRUE(UnitePassagesInfirmerie().Creer(&visite, 0));

    struct Cas {
        int32_t genre;
        std::vector<std::string> champs;
        std::string attendu;
    };
    const std::string minutes = TraduireCle("TvlRetardMn"), a_ = TraduireCle("TvlNewExporta");
    const Cas cas[] = {
        {kGenreExportSequences, {"ColSequenceNom", "ColSequenceHeureDebut", "ColSequenceHeureFin"},
         "1;08h00;09h00\r\n2;09h00;10h00\r\n3;10h00;11h00\r\n4;11h00;12h00\r\n"},
        // from the second slot of Monday to the last of Tuesday: the end is the day's end; 450
        // hundredths of half-days write 4
        {kGenreExportAbsences,
         {"ColAbsencesEleveNomEleve", "ColAbsencesElevePrenomEleve", "ColAbsencesEleveClasse", "ColAbsencesEleveMotif",
          "ColAbsencesEleveDateDebut", "ColAbsencesEleveHeureDebut", "ColAbsencesEleveDateFin", "ColAbsencesEleveHeureFin",
          "ColAbsencesEleveDJ", "ColAbsencesEleveReglee"},
         "VALLES;Jules;6A;Maladie;14/09;09h00;15/09;12h00;4;N\r\n"},
        {kGenreExportRetards,
         {"ColRetardsEleveNomEleve", "ColRetardsEleveClasse", "ColRetardsEleveMotif", "ColRetardsEleveDate", "ColRetardsEleveHeure",
          "ColRetardsEleveDuree", "ColRetardsEleveReglee"},
         "VALLES;6A;;17/09;08h00;10 " + minutes + ";N\r\n"},
        // midday and evening: a space, the midday word, a space, the evening word (the separated
        // writer drops the value's trailing blank)
        {kGenreExportAbsencesRepas,
         {"ColAbsenceRepasEleveNomEleve", "ColAbsenceRepasEleveDateRepas", "ColAbsenceRepasEleveGenreRepas", "ColAbsenceRepasEleveReglee"},
         "VALLES;16/09; " + TraduireCle("TvlAbsenceRepasMidi") + " " + TraduireCle("TvlAbsenceRepasSoir") + ";N\r\n"},
        {kGenreExportDispenses,
         {"ColDispenseEleveNomEleve", "ColDispenseEleveClasse", "ColDispenseEleveMatiere", "ColDispenseEleveDebut", "ColDispenseEleveFin",
          "ColDispenseEleveComm"},
         "VALLES;6A;" + libelleMatiere + ";14/09;04/10;Certificat\r\n"},
        {kGenreExportInfirmerie,
         {"ColPassageInfirmerieNom", "ColPassageInfirmeriePrenom", "ColPassageInfirmerieClasse", "ColPassageInfirmerieDate",
          "ColPassageInfirmerieDepart", "ColPassageInfirmerieAccomp"},
         "VALLES;Jules;6A;18/09/2026;10:15:00 " + a_ + " 10:40:00;BERTIN Ana\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.genre);
        EXPECT_TRUE(GenreExportConstruit(c.genre));
        EXPECT_EQ(Lignes(Exporter(c.genre, c.champs, 2, ";", false, Chemin("VS.TXT"))), CasTexte(c.attendu));
    }
}

// An empty school-life table writes the header line only, or nothing without it.
TEST_F(ValeursExportVieScolaire, AnEmptyTableWritesTheHeaderOnly) {
    EXPECT_EQ(Lignes(Exporter(kGenreExportDispenses, {"ColDispenseEleveNomEleve", "ColDispenseEleveComm"}, 2, ";", true, Chemin("VS.TXT"))),
              CasTexte(TraduireCle("TvlImportExportNom") + ";" + TraduireCle("TvlImportExportCommStd") + "\r\n"));
    EXPECT_EQ(Lignes(Exporter(kGenreExportRetards, {"ColRetardsEleveNomEleve", "ColRetardsEleveReglee"}, 2, ";", false, Chemin("VS.TXT"))),
              "");
}

// Guidance: each pupil of the extraction, with the entry of wish 1 of the latest of stages 6, 5
// and 4 (a stage-2 entry is not taken); a pupil without one keeps his name, level and class.
TEST_F(ValeursExportVieScolaire, GuidanceTakesTheLatestStageOfWishOne) {
    ASSERT_TRUE(NiveauxCreer("6EME ESSAI", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(SurEnregistrement(UniteClasses(), classe6A_, [&] { return ModifierNiveauClasse(niveau); }));
    ASSERT_TRUE(OrientationsCreer("5EME", 1));
    const uint32_t orientation = NumeroCourant(UniteOrientations());
    ASSERT_TRUE(OrientationsCreer("SEGPA", 1));
    const uint32_t autre = NumeroCourant(UniteOrientations());
    ASSERT_TRUE(NaturesCreer("Passage essai"));
    const uint32_t nature = NumeroCourant(UniteNatures());
    ASSERT_TRUE(RelationsOrientationNiveauCreer(orientation, niveau, nature));
    ASSERT_TRUE(SpecialitesCreer("Bilangue", orientation));
    const uint32_t specialite = NumeroCourant(UniteSpecialites());
    ASSERT_TRUE(OptionsCreer("LATIN", "", "GREC"));
    const uint32_t optionSansSecond = NumeroCourant(UniteOptions());
    ASSERT_TRUE(OptionsCreer("LATIN", "GREC", "CHINOIS"));
    const uint32_t optionComplete = NumeroCourant(UniteOptions());
    ASSERT_TRUE(EtablissementsAccueilCreer("0990001A", "COLLEGE DU PARC", "99", "Saint-Essai"));
    const uint32_t etablissement = NumeroCourant(UniteEtablissementsAccueil());
    ASSERT_TRUE(ZonesCreer("Secteur nord"));
    const uint32_t zone = NumeroCourant(UniteZones());
    auto entree = [&](uint32_t eleve, uint8_t etape, uint32_t ori, uint32_t option) {
        ASSERT_TRUE(CreerOrientationEleve(eleve, etape, 1, 2));
        OrientationEleve o = OrientationEleveCourante();
        o.Orientation = ori;
        o.Specialite = specialite;
        o.Option = option;
        o.EtablissementAccueil = etablissement;
        o.Zone = zone;
        ASSERT_TRUE(ModifierOrientationEleve(o));
    };
    // VALLES: stages 4 and 5; the fifth is written
    entree(eleve_, 4, autre, optionComplete);
    entree(eleve_, 5, orientation, optionSansSecond);
    // BERTIN: only a stage-2 entry, not taken
    const uint32_t bertin = NouvelEleve("BERTIN", "Ana", Date(5, 6, 2014), classe6A_);
    entree(bertin, 2, orientation, optionComplete);
    // CARON: stage 6 with an orientation that has no relation to the level
    const uint32_t caron = NouvelEleve("CARON", "Eva", Date(7, 1, 2014), classe6A_);
    entree(caron, 6, autre, optionComplete);
    ElevesExtraireTout(false);
    for (uint32_t e : {eleve_, bertin, caron}) ASSERT_TRUE(SurEnregistrement(UniteEleves(), e, [] { return ModifierExtractionEleve(true); }));

    // the level is the class's today: empty when today falls outside the pupils' year
    double debut = 0, fin = 0;
    AnneeScolaireEleves(debut, fin);
    const double aujourdhui = double(int64_t(Maintenant()));
    const std::string sixieme = aujourdhui >= debut && aujourdhui <= fin ? "6EME ESSAI" : "";
    const std::string passage = sixieme.empty() ? "" : "Passage essai";
    EXPECT_EQ(Lignes(Exporter(kGenreExportOrientations,
                              {"ColOrientationNom", "ColOrientationPrenom", "ColOrientationNiveau", "ColOrientationClasse",
                               "ColOrientationOrrientation", "ColOrientationPAssage", "ColOrientationSpecialite",
                               "ColOrientationOption", "ColOrientationEtab", "ColOrientationZone"},
                              2, ";", false, Chemin("ORI.TXT"))),
              CasTexte("BERTIN;Ana;" + sixieme + ";6A;;;;;;\r\n"
                       "CARON;Eva;" + sixieme + ";6A;SEGPA;;Bilangue;LATIN - GREC - CHINOIS;COLLEGE DU PARC - Saint-Essai;Secteur nord\r\n"
                       "VALLES;Jules;" + sixieme + ";6A;5EME;" + passage + ";Bilangue;LATIN;COLLEGE DU PARC - Saint-Essai;Secteur nord\r\n"));
}

// The notebook: the entries of the courses one extracted teacher teaches, their lesson's date and
// hours, subject, teachers, class, title, category, and the content and work on one line.
TEST_F(ValeursExportVieScolaire, NotebookEntriesOfTheExtractedTeachersOnOneLine) {
    const uint32_t matiere = PremierTel<Matiere>(UniteMatieres(), [](const Matiere& m) { return m.Libelle.Longueur > 0; });
    ASSERT_NE(matiere, 0u);
    std::string libelleMatiere;
    LireLibelleMatiere(matiere, false, libelleMatiere);
    ASSERT_TRUE(CreerProfesseur("DURAND", "Lise"));
    const uint32_t durand = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(CreerProfesseur("MOREL", "Paul"));
    const uint32_t morel = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(CreerProfesseur("NOEL", "Rose"));
    const uint32_t noel = NumeroCourant(UniteProfesseurs());
    auto cours = [&](uint32_t place, uint32_t duree, std::vector<uint32_t> profs) {
        Cours r{};
        r.Classe = classe6A_;
        r.Matiere = matiere;
        r.Place = place;
        r.Duree = duree;
        r.Quinzaine = 2;
        for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
        EXPECT_TRUE(CoursCreer(r));
        const uint32_t c = CoursNumeroCourant();
        for (uint32_t p : profs) EXPECT_TRUE(CreerRelationCoursProfesseur(c, p));
        return c;
    };
    // Tuesday from the second slot, two slots long; a course of NOEL alone, who is not extracted
    const uint32_t mardi = cours(4 + 1, 2, {durand, morel});
    const uint32_t autre = cours(8, 1, {noel});
    for (uint32_t p : {durand, morel, noel})
        ASSERT_TRUE(SurEnregistrement(UniteProfesseurs(), p, [&] { return ModifierExtraitProfesseur(p != noel); }));
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Interro surprise"));
    const uint32_t categorie = NumeroCourant(UniteCategoriesCahierDeTexte());
    TypeDomaineHebdomadaire semaine{};
    semaine.Ajouter(3);
    ASSERT_TRUE(CreerCahierDeTexte("Fractions", mardi, semaine));
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Premier paragraphe\r\nSecond\tparagraphe\nfin")));
    ASSERT_TRUE(ModifierNatureCahierDeTexte(categorie));
    ASSERT_TRUE(CreerTravailAFaire("Exercice 1\r\npage 12", kTravailAFaire, cahier, lundi_ + 7));
    ASSERT_TRUE(CreerCahierDeTexte("Invisible", autre, semaine));

    std::string debut, fin, date;
    RecupererLibelleHeureDebutAbsolue(5, debut);
    RecupererLibelleHeureFin(7, fin);
    ASSERT_EQ(debut + "-" + fin, "09h00-11h00");
    ASSERT_TRUE(SurEnregistrement(UniteCahiersDeTexte(), cahier, [&] { date = LireDateCahierDeTexte(); }));
    EXPECT_FALSE(date.empty());
    EXPECT_EQ(Lignes(Exporter(kGenreExportCahierDeTextes,
                              {"ColCahierDeTexteDate", "ColCahierDeTexteHoraire", "ColCahierDeTexteMatiere",
                               "ColCahierDeTexteProfesseurs", "ColCahierDeTexteClasse", "ColCahierDeTexteGroupe",
                               "ColCahierDeTexteTitre", "ColCahierDeTexteCategorie", "ColCahierDeTexteContenu",
                               "ColCahierDeTexteTAFs", "ColCahierDeTexteDJs"},
                              2, ";", false, Chemin("CDT.TXT"))),
              CasTexte(date + ";09h00 " + TraduireCle("TvlNewExporta") + " 11h00;" + libelleMatiere + ";" +
                       FormaterNomPrenomProfesseur(durand, false, true) + "," + FormaterNomPrenomProfesseur(morel, false, true) +
                       ";6A;;Fractions;Interro surprise;Premier paragraphe Second paragraphe fin;Exercice 1 page 12;\r\n"));
    EXPECT_EQ(ParcoursExport().CahiersRencontres, std::set<uint32_t>{mardi});
    // the bar counts every entry: one written of two
    OuvrirFicheProgression(nullptr, "Exportation en cours...");
    TFicheProgression* f = FicheProgressionOuverte();
    ASSERT_NE(f, nullptr);
    Exporter(kGenreExportCahierDeTextes, {"ColCahierDeTexteTitre"}, 2, ";", false, Chemin("CDT.TXT"));
    EXPECT_EQ(f->Gauge->Position(), 50);
    FermerFicheProgression();
}

} // namespace
} // namespace tvl
