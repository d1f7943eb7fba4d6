// The older administrative database's folder of tests/data/gep imported into a base on disk: the
// plan found by the chooser (files in any letter case, the establishment's file in the parent
// folder, a mandatory file missing), the structures the readers make of it, a second import of the
// same folder that writes nothing, and a run refused in its middle that leaves the base's files
// byte for byte. The chooser is driven with the mouse as an administrator in modification uses it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "imports/ChoixSourceImport.h"
#include "imports/ListePlanImport.h"
#include "imports/administratif/GepStructures.h"
#include "imports/administratif/TvlGep.h"
#include "imports/common/ImpBilanImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EcnDonnee.h"
#include "tables/LignesImportLues.h"
#include "tables/TvlInformationBase.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/structure/TvlRelationsMef.h"

namespace tvl {
namespace {

const std::string kAnnee = TVL_DONNEES_GEP "/ecole/annee";
const std::string kEcole = TVL_DONNEES_GEP "/ecole";
const std::string kAbime = TVL_DONNEES_GEP "/abime";

std::string Lignes(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& l : v) t += l + "\n";
    return t;
}

template <size_t N> std::string Texte(const ShortString<N>& s) { return win::Cp1252ToUtf8(s.Texte()); }

std::string NomProfesseur(uint32_t n) {
    if (!n) return "-";
    const auto p = LireEnregistrement<Professeur>(UniteProfesseurs(), n);
    return p ? Texte(p->Nom) : "?";
}

std::string LibelleCivilite(uint32_t n) {
    if (!n) return "-";
    const auto c = LireEnregistrement<Civilite>(UniteCivilites(), n);
    return c ? Texte(c->Libelle) : "?";
}

template <class R, class C> std::string NomDe(const TUniteTable& unite, uint32_t n, C R::*champ) {
    if (!n) return "-";
    const auto r = LireEnregistrement<R>(unite, n);
    return r ? Texte((*r).*champ) : "?";
}

// What the structures' readers leave in the base, as sorted lines.
std::vector<std::string> Structures() {
    std::vector<std::string> v;
    UniteProfesseurs().Parcourir(0, [&] {
        const Professeur& p = ProfesseurCourant();
        if (Texte(p.Nom).empty()) return false;
        std::string adresse;
        const uint32_t infos = p.InfosProfesseur;
        if (const auto i = infos ? LireEnregistrement<InfosProfesseur>(UniteInfosProfesseurs(), infos) : std::nullopt)
            adresse = Texte(i->Adresse1) + "|" + Texte(i->Adresse2) + "|" + Texte(i->CodePostal) + "|" + Texte(i->Ville) + "|" +
                      Texte(i->TelFixe) + "|" + Texte(i->Numen);
        v.push_back("professeur " + Texte(p.Nom) + " " + Texte(p.Prenom) + " " + LibelleCivilite(p.Civilite) + " " + adresse);
        return false;
    });
    UniteMatieres().Parcourir(0, [&] {
        const Matiere& m = MatiereCourante();
        if (!Texte(m.Code).empty()) v.push_back("matiere " + Texte(m.Code) + " " + Texte(m.Libelle));
        return false;
    });
    UniteClasses().Parcourir(0, [&] {
        const Classe& c = ClasseCourante();
        if (!Texte(c.Nom).empty()) v.push_back("classe " + Texte(c.Nom) + " pp " + NomProfesseur(c.ProfPrincipal));
        return false;
    });
    UniteMefs().Parcourir(0, [&] {
        v.push_back("mef " + Texte(MefCourant().CodeFormation) + " " + Texte(MefCourant().CodeSpecialite) + " " + Texte(MefCourant().Libelle));
        return false;
    });
    UniteRelationsClasseMef().Parcourir(0, [&] {
        const RelationClasseMef r = RelationClasseMefCourante();
        v.push_back("classe-mef " + NomDe<Classe>(UniteClasses(), r.Classe, &Classe::Nom) + " " +
                    NomDe<Mef>(UniteMefs(), r.Mef, &Mef::CodeFormation));
        return false;
    });
    UniteGroupes().Parcourir(0, [&] {
        if (!Texte(GroupeCourant().Nom).empty()) v.push_back("groupe " + Texte(GroupeCourant().Nom));
        return false;
    });
    UniteRelationsGroupeClasse().Parcourir(0, [&] {
        const RelationGroupeClasse r = RelationGroupeClasseCourante();
        v.push_back("groupe-classe " + NomDe<Groupe>(UniteGroupes(), r.A, &Groupe::Nom) + " " + NomDe<Classe>(UniteClasses(), r.B, &Classe::Nom));
        return false;
    });
    UniteServices().Parcourir(0, [&] {
        const Service s = ServiceCourant();
        if (!s.Principal) return false;
        const std::string structure = s.Groupe ? "groupe " + NomDe<Groupe>(UniteGroupes(), s.Groupe, &Groupe::Nom)
                                               : "classe " + NomDe<Classe>(UniteClasses(), s.Classe, &Classe::Nom);
        v.push_back("service " + NomDe<Matiere>(UniteMatieres(), s.Matiere, &Matiere::Code) + " " + NomProfesseur(s.Professeur) + " " +
                    structure + (s.Classe && s.Rattachement != s.Ident ? " sans rattachement" : ""));
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::string> DuGenre(const std::vector<std::string>& v, const std::string& genre) {
    std::vector<std::string> r;
    for (const auto& l : v)
        if (l.rfind(genre, 0) == 0) r.push_back(l);
    return r;
}

std::string Rapport() {
    std::string t;
    for (const BilanImportGep::Detail& d : EtatGep().Bilan.Details) t += win::Cp1252ToUtf8(d.Texte) + " | " + d.Source + "\n";
    return t;
}

// ---- the plan, without a base

class PlanGepTest : public ::testing::Test {
protected:
    uint8_t choixAvant_ = ChoixImportGep();
    void SetUp() override { InitialiserGepStructures(); }
    void TearDown() override { ChoixImportGep() = choixAvant_; }
    static size_t Etape(uint8_t categorie, const std::string& nom) {
        const PlanGep& p = PlanImportGep();
        for (size_t i = 0; i < p.Etapes.size(); ++i)
            if (p.Etapes[i].Categorie == categorie && p.Etapes[i].Nom == win::Utf8ToCp1252(nom).value_or(nom)) return i;
        ADD_FAILURE() << nom;
        return 0;
    }
};

// The files are found whatever their letter case; the establishment's file lies in the parent
// folder and is found there with its full path; a file that is nowhere keeps the chosen folder.
TEST_F(PlanGepTest, FilesFoundInAnyCaseAndUpToTheRoot) {
    ChoixImportGep() = kGepConstruction;
    EXPECT_TRUE(GepPreparerPlan(kAnnee, true));
    const PlanGep& p = PlanImportGep();
    const EtapeGep& uaa = p.Etapes[Etape(0, "F_UAA.DBF")];
    EXPECT_TRUE(uaa.Present);
    EXPECT_TRUE(uaa.HorsDossier);
    EXPECT_EQ(uaa.Chemin, kEcole + "/f_uaa.dbf");
    const EtapeGep& tmt = p.Etapes[Etape(0, "F_TMT.DBF")];
    EXPECT_TRUE(tmt.Present);
    EXPECT_FALSE(tmt.HorsDossier);
    EXPECT_EQ(tmt.Chemin, kAnnee + "/f_tmt.dbf");
    const EtapeGep& ele = p.Etapes[Etape(0, "F_ELE.DBF")];
    EXPECT_FALSE(ele.Present);
    EXPECT_EQ(ele.Chemin, kAnnee + "/F_ELE.DBF");
    EXPECT_EQ(p.FichiersTrouves, 11u);
    EXPECT_EQ(GepCompterRubriques(), 17u);
    // every heading sorts before every file, each in insertion order
    for (const EtapeGep& e : p.Etapes) EXPECT_EQ(e.Genre == 1, e.Ordre >= 2000) << e.Nom;
}

// A second entry of the same name is refused in its category only; a link to a missing entry adds
// nothing.
TEST_F(PlanGepTest, SameNameRefusedInItsCategoryOnly) {
    ChoixImportGep() = 0;
    GepPreparerPlan(kAnnee, false);
    EXPECT_TRUE(GepAjouterEtape(true, "F_ELE.DBF", "", 1, "GepLireElevesAbsences"));
    EXPECT_FALSE(GepAjouterEtape(true, "f_ele.dbf", "", 1, "GepLireElevesAbsences"));
    EXPECT_TRUE(GepAjouterEtape(true, "F_ELE.DBF", "", 2, "GepLireEleves"));
    EXPECT_EQ(PlanImportGep().NombreEtapes, 2u);
    EXPECT_EQ(PlanImportGep().Etapes[1].Ordre, 2001u);
    GepAjouterLien(true, "Absences", "F_ELE.DBF", 1);
    EXPECT_TRUE(PlanImportGep().Liens.empty());
}

// The chooser's judgment of headings: a missing mandatory file, a heading prerequisite that is
// incomplete, an optional link ignored, a heading not chosen.
TEST_F(PlanGepTest, IncompleteAndUsableHeadings) {
    ChoixImportGep() = kGepConstruction;
    GepPreparerPlan(kAnnee, true);
    struct Cas {
        const char* Rubrique;
        bool Incomplete, Utilisable;
    };
    const Cas cas[] = {
        {"Professeurs", false, true},      {"Classes", false, true},       {"Services", false, true},
        // a heading link that is usable ends the walk: its later mandatory heading is not looked at
        {"Elèves", true, false},           {"Liens groupe/élèves", true, true}, {"Absences", true, false},
        {"Liens Mefs/classe", false, true}, {"Orientations 3ème", true, false},
    };
    for (const Cas& c : cas) {
        const size_t i = Etape(0, c.Rubrique);
        EXPECT_EQ(GepEtapeIncomplete(i), c.Incomplete) << c.Rubrique;
        EXPECT_EQ(GepEtapeUtilisable(i), c.Utilisable) << c.Rubrique;
        EXPECT_TRUE(GepAUnLienObligatoire(i)) << c.Rubrique;
    }
    PlanImportGep().Etapes[Etape(0, "Professeurs")].Present = false;
    EXPECT_TRUE(GepEtapeIncomplete(Etape(0, "Professeurs")));
    EXPECT_TRUE(GepEtapeIncomplete(Etape(0, "Services"))) << "its mandatory heading is no longer chosen";
    EXPECT_FALSE(GepEtapeIncomplete(Etape(0, "Classes"))) << "its link to the teachers is optional";
}

// A present file too large for a real folder is refused before a byte of it is read, with the
// file named; a plan of readable files passes.
TEST_F(PlanGepTest, AFileAboveTheLimitIsRefusedUnread) {
    QTemporaryDir dossier(QDir::tempPath() + "/tavelin-gep-XXXXXX");
    ASSERT_TRUE(dossier.isValid());
    const std::string gros = dossier.path().toStdString() + "/F_IND.DBF";
    { std::FILE* f = std::fopen(gros.c_str(), "wb"); ASSERT_NE(f, nullptr); std::fclose(f); }
    std::filesystem::resize_file(gros, kTailleMaxFichierGep + 1); // sparse: nothing is written
    std::vector<std::string> messages;
    essai::GardeCrochet<TProcAfficherMessage> garde(ProcAfficherMessage);
    essai::GardeCrochet<std::function<void(const std::string&, const std::string&)>> gardeControles(ControlesDonnees.AfficherMessage);
    ControlesDonnees.AfficherMessage = [&](const std::string& texte, const std::string&) { messages.push_back(win::Cp1252ToUtf8(texte)); };
    ChoixImportGep() = kGepNouveauxProfesseurs;
    GepPreparerPlan(dossier.path().toStdString(), false);
    EXPECT_TRUE(GepVerifierFichiers());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Impossible d'ouvrir le fichier " + gros), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("annulée"), std::string::npos) << messages[0];
    messages.clear();
    GepPreparerPlan(kAnnee, false);
    EXPECT_FALSE(GepVerifierFichiers());
    EXPECT_TRUE(messages.empty());
}

// ---- the run, in a base on disk

class ImportGepBase : public SconetBaseOuverte {
protected:
    uint8_t choixAvant_ = ChoixImportGep();
    essai::GardeCrochet<AdministrationPourDonnees> administration_{AdministrationDonnees};
    essai::GardeCrochet<EcransPourImportGep> ecrans_{EcransImportGep};
    essai::GardeCrochet<TProcAfficherMessage> messagesVcl_{ProcAfficherMessage};
    std::string sessionAvant_;
    std::vector<EtablissementExtraitPersonnel> etablissements_;
    std::vector<std::string> messages_;
    std::vector<std::string> bilan_;

    void SetUp() override {
        SconetBaseOuverte::SetUp();
        if (HasFatalFailure()) return;
        InitialiserGepStructures();
        sessionAvant_ = LireParametreSession(kSessionBaseGEP);
        const auto ecrire = AdministrationDonnees.EcrireEtablissementExtraitPersonnel;
        AdministrationDonnees.EcrireEtablissementExtraitPersonnel = [this, ecrire](const EtablissementExtraitPersonnel& e) {
            etablissements_.push_back(e);
            ecrire(e);
        };
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages_.push_back(win::Cp1252ToUtf8(texte));
            return int(vcl::mrOk);
        };
        EcransImportGep.AfficherBilan = [this](const std::vector<LigneBilanImprimee>& lignes) {
            for (const LigneBilanImprimee& l : lignes) bilan_.push_back(win::Cp1252ToUtf8(l.Texte) + (l.Source.empty() ? "" : " | " + l.Source));
        };
    }
    void TearDown() override {
        EcrireParametreSession(kSessionBaseGEP, sessionAvant_);
        ChoixImportGep() = choixAvant_;
        StockagesGepLiberer();
        SconetBaseOuverte::TearDown();
    }

    // The readers run on the plan of these flags, under the base's bracket, as the chooser does.
    void Executer(uint8_t choix, const std::string& dossier) {
        ChoixImportGep() = choix;
        GepPreparerPlan(dossier, false);
        ASSERT_TRUE(StockagesGepCreer());
        ReinitialiserEtatGep();
        const TCrochetTable crochet;
        GepExecuterImport();
    }

    // The number of changes the record files journal while f runs.
    int Journalises(const std::function<void()>& f) {
        int n = 0;
        essai::GardeCrochet<OperationsReseauTables> garde(ReseauTables);
        const auto signaler = ReseauTables.Signaler;
        ReseauTables.Signaler = [&](uint8_t operation, int32_t index, uint32_t cle) {
            ++n;
            signaler(operation, index, cle);
        };
        f();
        return n;
    }
};

// The structures of the folder: subjects once each, the teachers of the agents who teach (a
// function "ENS" among several counts; "DIR" alone does not), their civility by label and their
// address, classes with their head teacher, MEF and its link, groups and their classes, services
// with each class service its own attachment. A teacher who neither teaches nor belongs to the
// staff is not kept; every record left out is in the report with its file and record.
TEST_F(ImportGepBase, StructuresOfTheFolder) {
    ASSERT_NO_FATAL_FAILURE(Executer(kGepConstruction, kAnnee));
    const std::vector<std::string> s = Structures();
    EXPECT_EQ(Lignes(DuGenre(s, "professeur ")),
              Lignes({"professeur DUPONT Marie Mme RUE DES LILAS||75002|PARIS|0600000001|12ABC",
                      "professeur DURAND Eve Mme |||||", "professeur LEROY Anne Mlle |||||",
                      "professeur MARTIN Paul M. 12 BIS AVENUE FOCH|BATIMENT B||||"}));
    EXPECT_EQ(Lignes(DuGenre(s, "matiere ")), Lignes({"matiere ANG ANGLAIS", "matiere FRANC FRANCAIS", "matiere MATHS MATHEMATIQUES"}));
    EXPECT_EQ(Lignes(DuGenre(s, "classe")), Lignes({"classe 6A pp DUPONT", "classe 6B pp -", "classe-mef 6A 100100"}));
    EXPECT_EQ(Lignes(DuGenre(s, "mef ")), Lignes({"mef 100100 10010 6EME"}));
    EXPECT_EQ(Lignes(DuGenre(s, "groupe")), Lignes({"groupe ANG6", "groupe LAT6", "groupe-classe ANG6 6B", "groupe-classe LAT6 6A"}));
    EXPECT_EQ(Lignes(DuGenre(s, "service ")), Lignes({"service ANG LEROY groupe ANG6", "service FRANC DUPONT classe 6A",
                                                     "service MATHS MARTIN classe 6A", "service MATHS MARTIN classe 6B"}));
    EXPECT_EQ(EtatGep().FichiersLus, (std::vector<std::string>{"F_UAA.DBF", "F_TMT.DBF", "F_AGT.DBF", "F_IND.DBF", "F_WIND.DBF",
                                                              "F_DIV.DBF", "F_MEF.DBF", "F_DAF.DBF", "F_GRO.DBF", "F_GPD.DBF",
                                                              "F_MEN.DBF"}));
    // the establishment from the first record only
    ASSERT_EQ(etablissements_.size(), 1u);
    EXPECT_EQ(etablissements_[0].Nom.value_or(""), "COLLEGE DES ESSAIS");
    EXPECT_EQ(etablissements_[0].Numero.value_or(""), "0751234A");
    EXPECT_EQ(EtatGep().CodeEtablissement, "0751234A");
    const std::string rapport = Rapport();
    for (const char* attendu : {"MATHS : code déjà lu plus haut dans le fichier, enregistrement ignoré. | F_TMT.DBF, enregistrement 4",
                                "Agent sans numéro (NUMIND vide) : ignoré. | F_IND.DBF, enregistrement 7",
                                "SANSFONCTION Luc : ni service, ni classe, ni place dans le personnel : professeur non créé. | F_IND.DBF",
                                "6B : la classe, le groupe ou la Mef n'existe pas dans la base, lien ignoré. | F_DAF.DBF, enregistrement 2",
                                "XX / 6A : la classe, le groupe ou la Mef n'existe pas dans la base, lien ignoré. | F_GPD.DBF, enregistrement 3",
                                "Service FRANC / 6A : professeur inconnu, service ignoré. | F_MEN.DBF, enregistrement 5",
                                "Service LATIN / LAT6 : matière inconnue, service ignoré. | F_MEN.DBF, enregistrement 6",
                                "Service FRANC / 5Z : classe ou groupe inconnu, service ignoré. | F_MEN.DBF, enregistrement 7"})
        EXPECT_NE(rapport.find(attendu), std::string::npos) << attendu << "\n" << rapport;
    EXPECT_EQ(rapport.find("PRINCIPAL"), std::string::npos) << "a director is staged, never made a teacher\n" << rapport;
}

// The subject of a code as the later readers look it up: trimmed, and a code ending in "O" also
// without it, when the staged subjects and the base hold it.
TEST_F(ImportGepBase, SubjectsOfACodeForTheOtherReaders) {
    ASSERT_NO_FATAL_FAILURE(Executer(kGepConstruction, kAnnee));
    struct Cas {
        const char* Code;
        const char* Trouve; // the subject's code, none when null
    };
    const Cas cas[] = {{"ANG", "ANG"}, {"ANGO", "ANG"}, {" MATHS ", "MATHS"}, {"MATHSO", "MATHS"}, {"LATIN", nullptr}, {"O", nullptr}, {"", nullptr}};
    for (const Cas& c : cas) {
        EXPECT_EQ(GepChercherMatiere(c.Code), c.Trouve != nullptr) << c.Code;
        if (c.Trouve) {
            EXPECT_EQ(Texte(MatiereCourante().Code), c.Trouve) << c.Code;
        }
    }
}

// The teachers' imports of the same folder into the base built from it: every teacher is found,
// nothing is journalled and the tables stay as they were, twice over.
TEST_F(ImportGepBase, TheSameFolderAgainWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(Executer(kGepConstruction, kAnnee));
    const std::vector<std::string> avant = Structures();
    for (uint8_t choix : {uint8_t(kGepNouveauxProfesseurs), uint8_t(kGepMAJProfesseurs), uint8_t(kGepNouveauxProfesseurs | kGepMAJProfesseurs)}) {
        SCOPED_TRACE(int(choix));
        for (int fois = 0; fois < 2; ++fois) {
            EXPECT_EQ(Journalises([&] { ASSERT_NO_FATAL_FAILURE(Executer(choix, kAnnee)); }), 0) << Rapport();
            EXPECT_EQ(Lignes(Structures()), Lignes(avant));
        }
    }
}

// A teacher of the same name as an agent who neither teaches nor is on the staff, that the base had
// before the import, is kept: only the teachers the import made may go. A base whose civility is
// labelled otherwise gives the teacher none, instead of the record that stood at its place.
TEST_F(ImportGepBase, ATeacherTheBaseHadStaysAndCivilitiesGoByLabel) {
    ASSERT_TRUE(CreerProfesseur("SANSFONCTION", "Luc"));
    ASSERT_TRUE(CivilitesTrouverParLibelle(TraduireCle("TvlCiviliteMonsieur")));
    ASSERT_TRUE(ModifierNomCivilite("Monsieur"));
    ASSERT_NO_FATAL_FAILURE(Executer(kGepConstruction, kAnnee));
    const std::vector<std::string> s = DuGenre(Structures(), "professeur ");
    EXPECT_EQ(std::count(s.begin(), s.end(), std::string("professeur SANSFONCTION Luc - |||||")), 1) << Lignes(s);
    EXPECT_EQ(std::count(s.begin(), s.end(), std::string("professeur MARTIN Paul - 12 BIS AVENUE FOCH|BATIMENT B||||")), 1) << Lignes(s);
    ASSERT_NO_FATAL_FAILURE(Executer(kGepNouveauxProfesseurs, kAnnee));
    EXPECT_EQ(DuGenre(Structures(), "professeur SANSFONCTION").size(), 1u);
}

// ---- the chooser

class ChoixGepFenetre : public ImportGepBase {
protected:
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    // The chooser of mode 4 on that folder with these boxes ticked by the mouse.
    std::unique_ptr<TFicheBasesGEP1> Ouvrir(const std::string& dossier, std::initializer_list<int> boites) {
        auto f = std::make_unique<TFicheBasesGEP1>(4);
        f->resize(1000, 620);
        f->show();
        f->SelectionnerRepertoire(dossier);
        QApplication::processEvents();
        for (int tag : boites) {
            EXPECT_TRUE(f->CBGEP[tag]->isEnabled()) << tag;
            Cliquer(f->CBGEP[tag]);
        }
        QApplication::processEvents();
        return f;
    }
    std::vector<std::pair<uint8_t, std::string>> Historique() {
        std::vector<std::pair<uint8_t, std::string>> v;
        InformationsBaseParcourir(
            [](void* d) {
                const InformationBase& i = InformationBaseCourante();
                static_cast<std::vector<std::pair<uint8_t, std::string>>*>(d)->push_back({i.Genre, i.Texte.Texte()});
                return false;
            },
            &v);
        return v;
    }
};

// As the supervisor: "Importer les nouveaux professeurs" ticked, the plan shows its heading
// complete, Valider runs the import: the teachers come in, one history entry "6", the report is
// shown. The kinds whose readers are not built stay disabled.
TEST_F(ChoixGepFenetre, NewTeachersThroughTheChooser) {
    const size_t historique = Historique().size();
    auto f = Ouvrir(kAnnee, {5});
    EXPECT_EQ(ChoixImportGep(), kGepNouveauxProfesseurs);
    ASSERT_EQ(f->Plan().Rubriques.size(), 1u);
    EXPECT_EQ(f->Plan().Rubriques[0].Nom, "Professeurs");
    EXPECT_FALSE(f->Plan().Rubriques[0].Incomplete());
    EXPECT_TRUE(f->BoutonCharger->isEnabled());
    EXPECT_TRUE(f->LabelBaseTrouvee->isVisible());
    for (int tag : {1, 2, 3, 4}) EXPECT_FALSE(f->CBGEP[tag]->isEnabled()) << tag;
    test::SauverImage(f.get(), "import-gep-nouveaux-professeurs-superviseur");
    QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    EXPECT_TRUE(messages_.empty()) << Lignes(messages_);
    EXPECT_EQ(Lignes(DuGenre(Structures(), "professeur ")),
              Lignes({"professeur DUPONT Marie Mme RUE DES LILAS||75002|PARIS|0600000001|12ABC", "professeur DURAND Eve Mme |||||",
                      "professeur LEROY Anne Mlle |||||", "professeur MARTIN Paul M. 12 BIS AVENUE FOCH|BATIMENT B||||",
                      "professeur SANSFONCTION Luc - |||||", "professeur SANSNUMERO Max - |||||"}))
        << "without services in the base, every teacher is kept";
    const auto h = Historique();
    ASSERT_EQ(h.size(), historique + 1);
    EXPECT_EQ(h.back(), (std::pair<uint8_t, std::string>{1, "6"}));
    EXPECT_NE(Lignes(bilan_).find("Professeurs : 6 créés"), std::string::npos) << Lignes(bilan_);
    EXPECT_EQ(LireParametreSession(kSessionBaseGEP), kAnnee);
}

// A folder without the teachers' file: the heading is incomplete and Valider stays disabled.
TEST_F(ChoixGepFenetre, AMissingMandatoryFileKeepsValiderDisabled) {
    auto f = Ouvrir(kEcole, {5});
    ASSERT_EQ(f->Plan().Rubriques.size(), 1u);
    EXPECT_TRUE(f->Plan().Rubriques[0].Incomplete());
    EXPECT_FALSE(f->BoutonCharger->isEnabled());
    EXPECT_TRUE(f->LabelBasePartielle->isVisible());
    test::SauverImage(f.get(), "import-gep-fichier-manquant-superviseur");
}

// A staff file refused in the middle of the run, after a teacher was made head teacher of the
// base's class: every table comes back, the history gains nothing, the user is told which file, and
// the base's files are byte for byte what they were.
TEST_F(ChoixGepFenetre, ARunRefusedInItsMiddleLeavesTheBaseAsItWas) {
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(EnregistrerBase(0));
    const auto fichiers = FichiersBase();
    const auto structures = Structures();
    const size_t historique = Historique().size();
    auto f = Ouvrir(kAbime, {5});
    ASSERT_TRUE(f->BoutonCharger->isEnabled());
    // what the run had made before the refusal
    int vus = 0;
    essai::GardeCrochet<OperationsReseauTables> garde(ReseauTables);
    const auto signaler = ReseauTables.Signaler;
    ReseauTables.Signaler = [&](uint8_t o, int32_t i, uint32_t c) {
        ++vus;
        signaler(o, i, c);
    };
    QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    ASSERT_EQ(messages_.size(), 1u) << Lignes(messages_);
    EXPECT_NE(messages_[0].find("Import abandonné : la base n'a pas été modifiée."), std::string::npos) << messages_[0];
    EXPECT_NE(messages_[0].find("F_WIND.DBF"), std::string::npos) << messages_[0];
    EXPECT_TRUE(bilan_.empty());
    EXPECT_GT(vus, 0) << "the head teacher was made before the staff file";
    EXPECT_EQ(Lignes(Structures()), Lignes(structures));
    EXPECT_EQ(Historique().size(), historique);
    EXPECT_TRUE(FichiersBase() == fichiers);
}

// An exception out of a reader after the first teacher was made, and the chooser cancelled: the
// base is as it was, the history too, and only the exception is said.
TEST_F(ChoixGepFenetre, AnExceptionOrTheChooserCancelledLeavesTheBaseAsItWas) {
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(EnregistrerBase(0));
    const auto fichiers = FichiersBase();
    const auto structures = Structures();
    const size_t historique = Historique().size();
    static LecteurGep programme = nullptr;
    programme = LecteurGepDeNom("GepLirePersonnel");
    struct Remettre {
        ~Remettre() { EnregistrerLecteurGep("GepLirePersonnel", programme); }
    } remettre;
    EnregistrerLecteurGep("GepLirePersonnel", [](const FichierDBase&) -> bool { throw std::logic_error("lecteur en panne"); });
    struct Cas {
        const char* Nom;
        bool Annuler;
        const char* Message; // none when null
    };
    const Cas cas[] = {{"an exception", false, "L'import s'est interrompu sur une erreur inattendue."}, {"cancelled", true, nullptr}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        messages_.clear();
        auto f = Ouvrir(kAnnee, {5});
        ASSERT_TRUE(f->BoutonCharger->isEnabled());
        QPushButton* b = c.Annuler ? f->BtnAnnuler : f->BoutonCharger;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        if (c.Message) {
            ASSERT_EQ(messages_.size(), 1u) << Lignes(messages_);
            EXPECT_NE(messages_[0].find("Import abandonné : la base n'a pas été modifiée."), std::string::npos) << messages_[0];
            EXPECT_NE(messages_[0].find(c.Message), std::string::npos) << messages_[0];
        } else {
            EXPECT_TRUE(messages_.empty()) << Lignes(messages_);
        }
        EXPECT_TRUE(bilan_.empty());
        EXPECT_EQ(Lignes(Structures()), Lignes(structures));
        EXPECT_EQ(Historique().size(), historique);
        EXPECT_TRUE(FichiersBase() == fichiers);
    }
}

} // namespace
} // namespace tvl
