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
#include "basefile/CalendrierEntete.h"
#include "basefile/EnteteBase.h"
#include "basefile/SauvegardesBase.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/DureesPlaces.h"
#include "SconetBaseOuverte.h"
#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheCorrespondanceSequence.h"
#include "imports/ChoixSourceImport.h"
#include "imports/ListePlanImport.h"
#include "imports/administratif/GepScolarite.h"
#include "foundation/Times.h"
#include "foundation/ValeursNotes.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

#include "imports/administratif/GepEleves.h"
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
#include "foundation/DateHeure.h"
#include "tables/orientation/ImportFichierOrientations.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "controls/AdministrationPourEcrans.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

#include "imports/eleves/EcransImportSconet.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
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
const std::string kScolarite = TVL_DONNEES_GEP "/scolarite";
const std::string kVoeux = TVL_DONNEES_GEP "/voeux";
const std::string kNotes = TVL_DONNEES_GEP "/notes/annee";
const std::string kNotesAbime = TVL_DONNEES_GEP "/notes-abime/annee";
const std::string kNotesSansJourOuvre = TVL_DONNEES_GEP "/notes-sans-jour-ouvre/annee";
const std::string kScolariteAbime = TVL_DONNEES_GEP "/scolarite-abime";

const std::string kEleves = TVL_DONNEES_GEP "/eleves/annee";
const std::string kElevesAbime = TVL_DONNEES_GEP "/eleves-abime/annee";
const std::string kElevesClassePassee = TVL_DONNEES_GEP "/eleves-classe-passee/annee";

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
        InitialiserGepEleves();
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

// ---- the pupils and their guardians

std::string JourGep(double d) {
    if (d == 0) return "-";
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", a, m, j);
    return t;
}

std::string NomEleveEssai(uint32_t n) {
    const auto e = n ? LireEnregistrement<Eleve>(UniteEleves(), n) : std::nullopt;
    return e ? Texte(e->Nom) + " " + Texte(e->Prenom) : "-";
}

// What the pupils' readers leave in the base, as sorted lines: the pupils with what they refer to,
// their guardians, contact telephones, options and groups.
std::vector<std::string> ElevesEtResponsables() {
    std::vector<std::string> v;
    std::vector<uint32_t> eleves;
    UniteEleves().Parcourir(0, [&] {
        if (!Texte(EleveCourant().Nom).empty()) eleves.push_back(NumeroCourant(UniteEleves()));
        return false;
    });
    for (uint32_t n : eleves) {
        const Eleve e = *LireEnregistrement<Eleve>(UniteEleves(), n);
        std::string classes;
        UniteRelationsClasseEleve().Parcourir(0, [&] {
            if (RelationClasseEleveCourante().Eleve == n) classes += NomDe<Classe>(UniteClasses(), RelationClasseEleveCourante().Classe, &Classe::Nom);
            return false;
        });
        v.push_back("eleve " + Texte(e.Nom) + " " + Texte(e.Prenom) + " " + JourGep(e.DateNaissance) + " classe " + classes + " gep " +
                    std::to_string(e.NumeroGEP) + "-" + Texte(e.CodeGEP) + " nat " + Texte(e.NumeroNational) + (e.Sexe ? " F" : " M") +
                    " nationalite " + NomDe<Pays>(UnitePays(), e.Nationalite, &Pays::Nom) + " lieu " +
                    NomDe<Lieu>(UniteLieux(), e.LieuNaissance, &Lieu::Libelle) + " regime " +
                    NomDe<RegimeEleve>(UniteRegimesEleve(), e.AnneeCourante.Regime, &RegimeEleve::Libelle) + " statut " +
                    NomDe<Enumeration>(UniteEnumerations(), e.Statut, &Enumeration::Libelle) + " mef " +
                    NomDe<Mef>(UniteMefs(), e.AnneeCourante.Mef, &Mef::CodeFormation) + " origine " +
                    NomDe<Etablissement>(UniteEtablissements(), e.DernierEtablissement, &Etablissement::Code) + " entree " +
                    JourGep(e.DateEntree) + " liens " + NomDe<Enumeration>(UniteEnumerations(), e.Libelles[0], &Enumeration::Libelle) + "/" +
                    NomDe<Enumeration>(UniteEnumerations(), e.Libelles[1], &Enumeration::Libelle) + " responsables " +
                    (e.Responsables ? std::to_string(LireEnregistrement<Responsables>(UniteResponsables(), e.Responsables)->NumeroGEP) : "-") +
                    " pupille " + std::to_string(e.PupilleNation) + " orphelin " + std::to_string(e.Orphelin));
    }
    UniteResponsables().Parcourir(0, [&] {
        const Responsables& r = ResponsablesCourant();
        std::string t = "responsables " + std::to_string(r.NumeroGEP) + " enfants " + std::to_string(r.NbEnfantsACharge) + "/" +
                        std::to_string(r.NbEnfantsSecondDegre);
        for (const BlocResponsable& b : r.R) {
            if (Texte(b.Nom).empty()) continue;
            t += " | " + Texte(b.Nom) + " " + Texte(b.Prenoms) + " " + LibelleCivilite(b.Civilite) + " " + Texte(b.Adresse1) + " " +
                 Texte(b.CodePostal) + " " + Texte(b.Ville) + " " + NomDe<Pays>(UnitePays(), b.Pays, &Pays::Nom) + " fixe " +
                 Texte(b.TelFixe) + " mobile " + Texte(b.TelPortable) + " bureau " + Texte(b.TelBureau) + " courrier " +
                 std::to_string(b.DestinataireBulletin) + std::to_string(b.DestinataireCourrier);
        }
        v.push_back(t);
        return false;
    });
    UniteTelephones().Parcourir(0, [&] {
        const TelephoneEleve& t = TelephoneCourant();
        v.push_back("telephone " + NomEleveEssai(t.Eleve) + " " + std::to_string(t.Numero) + " " + Texte(t.Nom) + " " + Texte(t.Domicile) +
                    " " + Texte(t.Bureau));
        return false;
    });
    UniteRelationsMatiereEleve().Parcourir(0, [&] {
        const RelationMatiereEleve& o = RelationMatiereEleveCourante();
        v.push_back("option " + NomEleveEssai(o.Eleve) + " annee " + std::to_string(o.Annee) + " rang " + std::to_string(o.Rang) + " " +
                    NomDe<Matiere>(UniteMatieres(), o.Matiere, &Matiere::Code));
        return false;
    });
    UniteRelationsGroupeEleve().Parcourir(0, [&] {
        const RelationGroupeEleve& g = RelationGroupeEleveCourante();
        v.push_back("groupe-eleve " + NomDe<Groupe>(UniteGroupes(), g.Groupe, &Groupe::Nom) + " " + NomEleveEssai(g.Eleve));
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

class ImportGepEleves : public ImportGepBase {
protected:
    essai::GardeCrochet<QuestionsElevesGep> questions_{QuestionsGepEleves};
    essai::GardeCrochet<EcransPourImportSconet> ecransSconet_{EcransImportSconet};
    int questionsPosees_ = 0;
    uint32_t tom_ = 0, moro_ = 0;

    void SetUp() override {
        ImportGepBase::SetUp();
        if (HasFatalFailure()) return;
        QuestionsGepEleves.CreerClassesManquantes = [this] {
            ++questionsPosees_;
            return false;
        };
        // the base before the import: a pupil of the folder, one the files hold under another name
        // (her national number), one they no longer hold
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = ChercherDansUnite(UniteClasses(), [] { return ClasseCourante().Nom.Texte() == "6A"; });
        ASSERT_TRUE(CreerEleve("DUPONT", "Alice", classe, EncoderDate(2014, 1, 1)));
        ASSERT_TRUE(CreerEleve("MORO", "Lina", classe, EncoderDate(2014, 2, 2)));
        moro_ = NumeroEleveCourant();
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::NumeroNational, "987654321ZZ"));
        ASSERT_TRUE(CreerEleve("ANCIEN", "Tom", classe, EncoderDate(2013, 3, 3)));
        tom_ = NumeroEleveCourant();
    }
    void TearDown() override {
        GepTerminerEleves();
        ImportGepBase::TearDown();
    }
    // The run as the chooser drives it for the new pupils: the matching answered by `accepter` (no
    // screen when empty), then what the screen of the new pupils would list.
    std::vector<NouvelEleveGEP> ImporterNouveaux(std::optional<bool> accepter) {
        EcransImportSconet.MettreEnCorrespondanceEleves = [accepter](ModeCorrespondanceEleves mode) {
            BilanCorrespondanceEleves b;
            if (!accepter) return b;
            for (bool ok = StockageAllerAuPremier(CorrespondancesEleves, 0); ok; ok = StockageAllerAuSuivant(CorrespondancesEleves, 0)) {
                EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Accepte = *accepter ? 1 : 0;
                StockageModifierRecord(CorrespondancesEleves);
            }
            b.Resultat = 1;
            b.Issues = AppliquerCorrespondancesEleves(mode);
            return b;
        };
        Executer(kGepNouveauxEleves, kEleves);
        propositions_ = NombreCorrespondancesEleves();
        GepMettreEnCorrespondanceEleves();
        std::vector<NouvelEleveGEP> n = GepNouveauxElevesCrees();
        horsGEP_.clear();
        if (const LongSet* h = GepElevesHorsGEP())
            for (uint32_t i = 1; i <= h->Nombre; ++i) horsGEP_.push_back(NomEleveEssai(EleveHandleParIdent((*h)[i])));
        std::sort(horsGEP_.begin(), horsGEP_.end());
        GepTerminerEleves();
        return n;
    }
    uint32_t propositions_ = 0;
    std::vector<std::string> horsGEP_;
};

std::string NomsNouveaux(const std::vector<NouvelEleveGEP>& v) {
    std::vector<std::string> n;
    for (const NouvelEleveGEP& e : v) n.push_back(e.Nom + " " + e.Prenom + " " + JourGep(e.DateNaissance));
    std::sort(n.begin(), n.end());
    return Lignes(n);
}

// The new pupils of the folder, no matching screen answering: each with its class, identifiers,
// nationality and birth place (a town of a department, an overseas department, a country the
// places file lacks made from the pupil's record), regime, status, MEF, establishment of origin,
// the links to his guardians; a brother and a sister share one guardians record whose telephone
// entries went to the guardian each names (dots and spaces taken out, a "06" number to the
// mobile) and became their contacts; options in the order of their ranks, groups. A pupil the
// base held gains his GEP number only; the pupil the base may hold under another name waits; every
// record left out is in the report with its file, record and reason, the question about a missing
// class asked once.
TEST_F(ImportGepEleves, NewPupilsOfTheFolder) {
    const std::vector<NouvelEleveGEP> nouveaux = ImporterNouveaux(std::nullopt);
    const std::vector<std::string> s = ElevesEtResponsables();
    EXPECT_EQ(Lignes(DuGenre(s, "eleve ")),
              Lignes({"eleve ANCIEN Tom 2013-03-03 classe 6A gep 0- nat  M nationalite - lieu - regime - statut - mef - origine - entree - liens -/- responsables - pupille 0 orphelin 0",
                      "eleve BERNARD Emma 2015-05-10 classe 6B gep 1002-0751234A nat  F nationalite France lieu SAINT DENIS (974) regime EXTERNE LIBRE statut - mef - origine - entree - liens PERE/MERE responsables 1 pupille 0 orphelin 0",
                      "eleve BERNARD Lucas 2014-03-02 classe 6A gep 1001-0751234A nat 111111111AA M nationalite France lieu PARIS (75) regime DEMI-PENSIONNAIRE DANS L'ETAB. statut SCOLAIRE mef 100100 origine 0750001A entree 2026-09-01 liens PERE/MERE responsables 1 pupille 0 orphelin 0",
                      "eleve DUPONT Alice 2014-01-01 classe 6A gep 1009-0751234A nat  M nationalite - lieu - regime - statut - mef - origine - entree - liens -/- responsables - pupille 0 orphelin 0",
                      "eleve MORO Lina 2014-02-02 classe 6A gep 0- nat 987654321ZZ M nationalite - lieu - regime - statut - mef - origine - entree - liens -/- responsables - pupille 0 orphelin 0",
                      "eleve PETIT Hugo 2014-07-07 classe 6B gep 1003-0751234A nat  M nationalite ITALIE lieu SUISSE regime - statut - mef - origine - entree - liens PERE/- responsables 2 pupille 0 orphelin 0"}));
    EXPECT_EQ(Lignes(DuGenre(s, "responsables ")),
              Lignes({"responsables 1 enfants 2/2 | BERNARD Jérôme M. 3 RUE DES ECOLES 75005 PARIS France fixe  mobile 0611223344 bureau 0144556677 courrier 11 | BERNARD Claire Mme 3 RUE DES ECOLES 75005 PARIS - fixe 0145678900 mobile  bureau  courrier 00",
                      "responsables 2 enfants 1/1 | PETIT Luc M. 8 AVENUE DU PARC 75012 PARIS France fixe  mobile  bureau  courrier 11"}));
    EXPECT_EQ(Lignes(DuGenre(s, "telephone ")),
              Lignes({"telephone BERNARD Emma 1 BERNARD JEROME 0611223344 0144556677", "telephone BERNARD Emma 2 BERNARD CLAIRE 0145678900 ",
                      "telephone BERNARD Emma 3 DUVAL MAMIE 0155555555 ", "telephone BERNARD Lucas 1 BERNARD JEROME 0611223344 0144556677",
                      "telephone BERNARD Lucas 2 BERNARD CLAIRE 0145678900 ", "telephone BERNARD Lucas 3 DUVAL MAMIE 0155555555 "}));
    EXPECT_EQ(Lignes(DuGenre(s, "option ")),
              Lignes({"option BERNARD Emma annee 1 rang 1 MATHS", "option BERNARD Lucas annee 0 rang 1 FRANC", "option BERNARD Lucas annee 1 rang 1 ANG",
                      "option BERNARD Lucas annee 1 rang 3 MATHS"}));
    EXPECT_EQ(Lignes(DuGenre(s, "groupe-eleve ")), Lignes({"groupe-eleve ANG6 BERNARD Lucas", "groupe-eleve LAT6 PETIT Hugo"}));
    EXPECT_EQ(NomsNouveaux(nouveaux), Lignes({"BERNARD Emma 2015-05-10", "BERNARD Lucas 2014-03-02", "PETIT Hugo 2014-07-07"}));
    EXPECT_EQ(propositions_, 1u) << "MOREAU Lina proposed for MORO Lina by her national number";
    EXPECT_EQ(horsGEP_, (std::vector<std::string>{"ANCIEN Tom", "MORO Lina"}));
    EXPECT_EQ(questionsPosees_, 1);
    const std::string rapport = Rapport();
    for (const char* attendu : {"SANSCLASSE Paul : élève sans classe (DIVCOD vide), ignoré. | F_ELE.DBF, enregistrement 6",
                                "SANSNUMERO Zoe : ELENOET n'est pas un nombre, élève ignoré. | F_ELE.DBF, enregistrement 7",
                                "AUTRECLASSE Leo : la classe 5Z n'existe pas dans la base, élève ignoré. | F_ELE.DBF, enregistrement 8",
                                "1001 DOUBLON Max : code déjà lu plus haut dans le fichier, enregistrement ignoré. | F_ELE.DBF, enregistrement 9",
                                "BERNARD Lucas : l'option LATIN n'est pas une matière de la base, option ignorée. | F_ELE.DBF, enregistrement 1",
                                "ANG6 / 9999 : le groupe ou l'élève n'a pas été importé, lien ignoré. | F_EAG.DBF, enregistrement 4",
                                "XX / 1002 : le groupe ou l'élève n'a pas été importé, lien ignoré. | F_EAG.DBF, enregistrement 5",
                                "LAT6 /  : le groupe ou l'élève n'a pas été importé, lien ignoré. | F_EAG.DBF, enregistrement 6"})
        EXPECT_NE(rapport.find(attendu), std::string::npos) << attendu << "\n" << rapport;
}

// The pupil waiting for the matching: accepted, the base pupil takes the file's name, keeps his
// record and leaves the pupils the files no longer hold, nobody is made; refused, the pupil is made
// in his class with the group, option and guardians the files give him, and only them.
void VerifierCorrespondanceGep(const std::vector<NouvelEleveGEP>& nouveaux, const std::vector<std::string>& horsGEP, bool accepter,
                               uint32_t moro) {
    const std::vector<std::string> s = ElevesEtResponsables();
    const std::vector<std::string> moreau = DuGenre(s, "eleve MOREAU Lina");
    ASSERT_EQ(moreau.size(), 1u) << Lignes(s);
    EXPECT_EQ(DuGenre(s, "eleve MORO ").size(), accepter ? 0u : 1u) << Lignes(s);
    if (accepter) {
        EXPECT_EQ(NomsNouveaux(nouveaux), Lignes({"BERNARD Emma 2015-05-10", "BERNARD Lucas 2014-03-02", "PETIT Hugo 2014-07-07"}));
        EXPECT_EQ(horsGEP, (std::vector<std::string>{"ANCIEN Tom"}));
        EXPECT_EQ(NomEleveEssai(moro), "MOREAU Lina");
        EXPECT_TRUE(DuGenre(s, "groupe-eleve ANG6 MOREAU").empty()) << Lignes(s);
        return;
    }
    EXPECT_EQ(NomsNouveaux(nouveaux),
              Lignes({"BERNARD Emma 2015-05-10", "BERNARD Lucas 2014-03-02", "MOREAU Lina 2014-02-02", "PETIT Hugo 2014-07-07"}));
    EXPECT_EQ(horsGEP, (std::vector<std::string>{"ANCIEN Tom", "MORO Lina"}));
    EXPECT_NE(moreau[0].find("classe 6A gep 1008-0751234A nat 987654321ZZ F"), std::string::npos) << moreau[0];
    EXPECT_NE(moreau[0].find("responsables 2"), std::string::npos) << moreau[0];
    EXPECT_EQ(DuGenre(s, "groupe-eleve ANG6 MOREAU").size(), 1u) << Lignes(s);
    EXPECT_EQ(Lignes(DuGenre(s, "option MOREAU")), Lignes({"option MOREAU Lina annee 1 rang 1 ANG"}));
    EXPECT_EQ(DuGenre(s, "groupe-eleve ").size(), 3u) << "no other link of the stores: " << Lignes(s);
}

TEST_F(ImportGepEleves, TheMatchingAccepted) {
    const std::vector<NouvelEleveGEP> nouveaux = ImporterNouveaux(true);
    VerifierCorrespondanceGep(nouveaux, horsGEP_, true, moro_);
}

TEST_F(ImportGepEleves, TheMatchingRefused) {
    const std::vector<NouvelEleveGEP> nouveaux = ImporterNouveaux(false);
    VerifierCorrespondanceGep(nouveaux, horsGEP_, false, moro_);
}

// The same folder imported again: every pupil, guardian and link is found, nothing is journalled
// and the tables stay as they were, the pupil still waiting (no screen answered) made by neither run.
TEST_F(ImportGepEleves, TheSameFolderAgainWritesNothing) {
    ImporterNouveaux(std::nullopt);
    const std::vector<std::string> avant = ElevesEtResponsables();
    const std::vector<std::string> structures = Structures();
    std::vector<NouvelEleveGEP> nouveaux;
    EXPECT_EQ(Journalises([&] { nouveaux = ImporterNouveaux(std::nullopt); }), 0) << Rapport();
    EXPECT_EQ(Lignes(ElevesEtResponsables()), Lignes(avant));
    EXPECT_EQ(Lignes(Structures()), Lignes(structures));
    EXPECT_TRUE(nouveaux.empty()) << NomsNouveaux(nouveaux);
    EXPECT_EQ(horsGEP_, (std::vector<std::string>{"ANCIEN Tom", "MORO Lina"}));
    EXPECT_EQ(EtatGep().Bilan.Comptes["GepGenreEleves"].Crees, 0);
    EXPECT_EQ(EtatGep().Bilan.Comptes["GepGenreEleves"].Trouves, 4);
}

// The pupils' file of an absences' import: a pupil found by his identity gains his GEP number and
// the establishment's code, the others are said; an ELENOET that is not a number stops the run at
// its record (the chooser then comes back to its mark).
TEST_F(ImportGepEleves, AbsencesGiveTheFoundPupilsTheirGepNumber) {
    try {
        Executer(kGepAbsences, kEleves);
        ADD_FAILURE() << "SANSNUMERO Zoe's number is not one";
    } catch (const EchecImportGep& e) {
        EXPECT_EQ(e.Fichier, "F_ELE.DBF");
        EXPECT_EQ(e.Enregistrement, 7);
        EXPECT_NE(e.Raison.find("ELENOET"), std::string::npos) << e.Raison;
    }
    const std::vector<std::string> alice = DuGenre(ElevesEtResponsables(), "eleve DUPONT Alice");
    ASSERT_EQ(alice.size(), 1u);
    EXPECT_NE(alice[0].find("gep 1009-0751234A"), std::string::npos) << alice[0];
    EXPECT_NE(Rapport().find("BERNARD Lucas : aucun élève de ce nom"), std::string::npos) << Rapport();
    EXPECT_EQ(ImportGEPEnCours, nullptr) << "an absences' import proposes no pupil";
}

// The civility of a link code, by the label of the base's civilities; a code that is not a number
// stops the run with the field named.
TEST_F(ImportGepEleves, CivilityOfALinkCode) {
    struct Cas {
        const char* Code;
        const char* Civilite;
    };
    const Cas cas[] = {{"0", "M. et Mme"}, {"1", "M."}, {"2", "Mme"}, {"7", "-"}, {"", "-"}};
    for (const Cas& c : cas) EXPECT_EQ(LibelleCivilite(GepCiviliteSelonLien(c.Code, "ELELI")), c.Civilite) << c.Code;
    try {
        GepCiviliteSelonLien("P", "ELEALI");
        ADD_FAILURE() << "a code that is not a number";
    } catch (const ErreurDBase& e) {
        EXPECT_NE(std::string(e.what()).find("ELEALI"), std::string::npos) << e.what();
    }
}

// A pupils' update, the matching answered by `accepter` (no screen when empty) and the class and
// group screen seen but answering nothing: the changes it was shown, one line each.
class ImportGepMAJEleves : public ImportGepEleves {
protected:
    std::vector<std::string> changements_;
    void MettreAJour(std::optional<bool> accepter) {
        EcransImportSconet.MettreEnCorrespondanceEleves = [accepter](ModeCorrespondanceEleves mode) {
            BilanCorrespondanceEleves b;
            if (!accepter) return b;
            for (bool ok = StockageAllerAuPremier(CorrespondancesEleves, 0); ok; ok = StockageAllerAuSuivant(CorrespondancesEleves, 0)) {
                EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves).Accepte = *accepter ? 1 : 0;
                StockageModifierRecord(CorrespondancesEleves);
            }
            b.Resultat = 1;
            b.Issues = AppliquerCorrespondancesEleves(mode);
            return b;
        };
        changements_.clear();
        EcransImportSconet.ConfirmerChangementsClasses = [this](bool gep, int, bool, std::vector<ChangementNonApplique>*) {
            EXPECT_TRUE(gep);
            for (bool ok = StockageAllerAuPremier(ChangementsClasses, 0); ok; ok = StockageAllerAuSuivant(ChangementsClasses, 0)) {
                const LigneChangementClasse& l = EnregistrementCourant<LigneChangementClasse>(ChangementsClasses);
                if (l.EstEntete) continue;
                const uint32_t eleve = EleveHandleParIdent(l.IdentEleve);
                const auto nom = [&](uint32_t n) {
                    if (n <= 1) return std::string("-");
                    return l.EstClasse ? NomDe<Classe>(UniteClasses(), n, &Classe::Nom) : NomDe<Groupe>(UniteGroupes(), n, &Groupe::Nom);
                };
                changements_.push_back(NomEleveEssai(eleve) + (l.EstClasse ? " classe " : " groupe ") + nom(l.Sortie) + " -> " + nom(l.Entree));
            }
            std::sort(changements_.begin(), changements_.end());
            return 1;
        };
        Executer(kGepMAJEleves, kEleves);
        propositions_ = NombreCorrespondancesEleves();
        GepMettreEnCorrespondanceEleves();
        GepConfirmerChangementsEleves();
        GepTerminerEleves();
    }
    uint32_t EleveDeNom(const char* nom, const char* prenom) {
        return ChercherDansUnite(UniteEleves(), [&] { return EleveCourant().Nom.Texte() == nom && EleveCourant().Prenom.Texte() == prenom; });
    }
};

// After the new pupils, the base changed by hand: a pupil's options gone, his guardian moved and
// given an e-mail, a sister out of her class, a brother out of his group, Alice recorded as a boy.
// The update brings back what the files hold (address, options, sex, contacts), keeps what they do
// not (the e-mail), proposes the class and the group as changes for the screen, writes nothing
// about the pupils it cannot find but says them, and the same folder again writes nothing.
TEST_F(ImportGepMAJEleves, TheFolderUpdatesThePupilsItHolds) {
    ImporterNouveaux(std::nullopt);
    const std::vector<std::string> apresImport = ElevesEtResponsables();
    const uint32_t lucas = EleveDeNom("BERNARD", "Lucas"), emma = EleveDeNom("BERNARD", "Emma"), hugo = EleveDeNom("PETIT", "Hugo");
    ASSERT_TRUE(lucas && emma && hugo);
    const uint32_t responsables = LireEnregistrement<Eleve>(UniteEleves(), lucas)->Responsables;
    {
        const TCrochetTable crochet;
        SurEleve(lucas, [] {
            SupprimerOptionsEleve(1);
            SupprimerOptionsEleve(0);
        });
        Responsables r = *LireEnregistrement<Responsables>(UniteResponsables(), responsables);
        r.R[0].Adresse1.Affecter("AILLEURS");
        r.R[0].Email.Affecter("famille@exemple.fr");
        SurEnregistrement(UniteResponsables(), responsables, [&] { ASSERT_TRUE(ModifierResponsables(r)); });
        ASSERT_TRUE(ChercherDansUnite(UniteRelationsClasseEleve(), [&] { return RelationClasseEleveCourante().Eleve == emma; }));
        SupprimerRelationClasseEleve();
        const uint32_t lat6 = ChercherDansUnite(UniteGroupes(), [] { return GroupeCourant().Nom.Texte() == "LAT6"; });
        ASSERT_TRUE(GroupeRetirerEleve(hugo, lat6, 0, 1e6));
    }
    MettreAJour(std::nullopt);
    const std::vector<std::string> s = ElevesEtResponsables();
    EXPECT_EQ(Lignes(DuGenre(s, "option BERNARD Lucas")), Lignes(DuGenre(apresImport, "option BERNARD Lucas")));
    EXPECT_EQ(Lignes(DuGenre(s, "responsables ")), Lignes(DuGenre(apresImport, "responsables ")));
    EXPECT_EQ(LireEnregistrement<Responsables>(UniteResponsables(), responsables)->R[0].Email.Texte(), "famille@exemple.fr");
    EXPECT_EQ(Lignes(DuGenre(s, "telephone ")), Lignes(DuGenre(apresImport, "telephone ")));
    const std::vector<std::string> alice = DuGenre(s, "eleve DUPONT Alice");
    ASSERT_EQ(alice.size(), 1u);
    EXPECT_NE(alice[0].find("gep 1009-0751234A nat  F"), std::string::npos) << alice[0];
    EXPECT_EQ(changements_, (std::vector<std::string>{"BERNARD Emma classe - -> 6B", "PETIT Hugo groupe - -> LAT6"}));
    EXPECT_EQ(propositions_, 1u) << "MOREAU Lina proposed for MORO Lina by her national number";
    EXPECT_EQ(Lignes(DuGenre(s, "eleve MORO Lina")), Lignes(DuGenre(apresImport, "eleve MORO Lina"))) << "no screen answered";
    const std::string rapport = Rapport();
    for (const char* attendu : {"SANSCLASSE Paul : élève sans classe (DIVCOD vide), ignoré. | F_ELE.DBF, enregistrement 6",
                                "SANSNUMERO Zoe : ELENOET n'est pas un nombre, élève ignoré. | F_ELE.DBF, enregistrement 7",
                                "AUTRECLASSE Leo : aucun élève de ce nom", "ANG6 / 9999 : le groupe ou l'élève n'a pas été importé"})
        EXPECT_NE(rapport.find(attendu), std::string::npos) << attendu << "\n" << rapport;

    // again: the same changes proposed (the screen applied none), nothing written
    const std::vector<std::string> avant = ElevesEtResponsables();
    EXPECT_EQ(Journalises([&] { MettreAJour(std::nullopt); }), 0) << Rapport();
    EXPECT_EQ(Lignes(ElevesEtResponsables()), Lignes(avant));
    EXPECT_EQ(changements_, (std::vector<std::string>{"BERNARD Emma classe - -> 6B", "PETIT Hugo groupe - -> LAT6"}));
}

// The heading "Responsables" unticked in the plan: the update leaves the guardians and the contact
// telephones as the base holds them, and still brings the schooling back.
TEST_F(ImportGepMAJEleves, WithoutTheGuardiansHeadingTheGuardiansStay) {
    ImporterNouveaux(std::nullopt);
    const uint32_t lucas = EleveDeNom("BERNARD", "Lucas");
    ASSERT_NE(lucas, 0u);
    const uint32_t responsables = LireEnregistrement<Eleve>(UniteEleves(), lucas)->Responsables;
    {
        const TCrochetTable crochet;
        Responsables r = *LireEnregistrement<Responsables>(UniteResponsables(), responsables);
        r.R[0].Adresse1.Affecter("AILLEURS");
        SurEnregistrement(UniteResponsables(), responsables, [&] { ASSERT_TRUE(ModifierResponsables(r)); });
        SurEleve(lucas, [] {
            if (ChercherTelephoneEleve(3)) TelephoneSupprimer();
            SupprimerOptionsEleve(1);
        });
    }
    const std::vector<std::string> avant = ElevesEtResponsables();
    ChoixImportGep() = kGepMAJEleves;
    GepPreparerPlan(kEleves, false);
    bool decoche = false;
    for (EtapeGep& e : PlanImportGep().Etapes)
        if (e.Genre == 0 && e.Nom == TraduireCle("GepRubriqueResponsables")) {
            e.Present = false;
            decoche = true;
        }
    ASSERT_TRUE(decoche);
    ASSERT_TRUE(StockagesGepCreer());
    ReinitialiserEtatGep();
    {
        const TCrochetTable crochet;
        GepExecuterImport();
    }
    GepMettreEnCorrespondanceEleves();
    GepConfirmerChangementsEleves();
    GepTerminerEleves();
    const std::vector<std::string> s = ElevesEtResponsables();
    EXPECT_EQ(Lignes(DuGenre(s, "responsables ")), Lignes(DuGenre(avant, "responsables ")));
    EXPECT_NE(Lignes(DuGenre(s, "responsables 1")).find("AILLEURS"), std::string::npos);
    EXPECT_EQ(Lignes(DuGenre(s, "telephone ")), Lignes(DuGenre(avant, "telephone ")));
    EXPECT_EQ(Lignes(DuGenre(s, "option BERNARD Lucas annee 1")),
              Lignes({"option BERNARD Lucas annee 1 rang 1 ANG", "option BERNARD Lucas annee 1 rang 3 MATHS"}));
}

// Only "Elèves" and "Liens groupe/élèves" left ticked: the code tables are not read, so the regime
// the pupils hold stays as it is.
TEST_F(ImportGepMAJEleves, HeadingsUntickedLeaveTheRegimeTheCodesWouldHaveTranslated) {
    ImporterNouveaux(std::nullopt);
    const uint32_t lucas = EleveDeNom("BERNARD", "Lucas");
    ASSERT_NE(lucas, 0u);
    const Eleve avant = *LireEnregistrement<Eleve>(UniteEleves(), lucas);
    ASSERT_NE(avant.AnneeCourante.Regime, 0u);
    ChoixImportGep() = kGepMAJEleves;
    GepPreparerPlan(kEleves, false);
    int decoches = 0;
    for (EtapeGep& e : PlanImportGep().Etapes)
        if (e.Genre == 0 && (e.Nom == TraduireCle("GepRubriqueResponsables") || e.Nom == TraduireCle("GepRubriqueScolarite"))) {
            e.Present = false;
            ++decoches;
        }
    ASSERT_EQ(decoches, 2);
    ASSERT_TRUE(StockagesGepCreer());
    ReinitialiserEtatGep();
    {
        const TCrochetTable crochet;
        GepExecuterImport();
    }
    GepMettreEnCorrespondanceEleves();
    GepConfirmerChangementsEleves();
    GepTerminerEleves();
    const Eleve apres = *LireEnregistrement<Eleve>(UniteEleves(), lucas);
    EXPECT_EQ(apres.AnneeCourante.Regime, avant.AnneeCourante.Regime);
}

// An update with the headings "Responsables" and "Scolarité" unticked: the classes' file is not
// read, so last year's class its pupils' file names is not placed; Lucas keeps the one he has (an
// empty DIVCOD_AD still clears it). His options, lost by hand, come back: they hang on the pupils'
// file alone.
TEST_F(ImportGepMAJEleves, HeadingsUntickedReadTheOptionsAndKeepLastYearsClass) {
    ImporterNouveaux(std::nullopt);
    const uint32_t lucas = EleveDeNom("BERNARD", "Lucas");
    ASSERT_NE(lucas, 0u);
    const uint32_t sixiemeB = ChercherDansUnite(UniteClasses(), [] { return ClasseCourante().Nom.Texte() == "6B"; });
    ASSERT_NE(sixiemeB, 0u);
    const auto options = [lucas] {
        uint32_t n = 0;
        SurEleve(lucas, [&] { n = EleveCompterOptions(1) + EleveCompterOptions(0); });
        return n;
    };
    const uint32_t optionsLues = options();
    ASSERT_GT(optionsLues, 0u);
    const auto mettreAJour = [this](const std::string& dossier, bool rubriques) {
        ChoixImportGep() = kGepMAJEleves;
        GepPreparerPlan(dossier, false);
        if (!rubriques)
            for (EtapeGep& e : PlanImportGep().Etapes)
                if (e.Genre == 0 && (e.Nom == TraduireCle("GepRubriqueResponsables") || e.Nom == TraduireCle("GepRubriqueScolarite"))) e.Present = false;
        ASSERT_TRUE(StockagesGepCreer());
        ReinitialiserEtatGep();
        {
            const TCrochetTable crochet;
            GepExecuterImport();
        }
        GepMettreEnCorrespondanceEleves();
        GepConfirmerChangementsEleves();
        GepTerminerEleves();
    };
    // the headings ticked: the classes' file places 6B as last year's class
    ASSERT_NO_FATAL_FAILURE(mettreAJour(kElevesClassePassee, true));
    ASSERT_EQ(LireEnregistrement<Eleve>(UniteEleves(), lucas)->ClassePrecedente, sixiemeB);
    {
        const TCrochetTable crochet;
        SurEleve(lucas, [] {
            SupprimerOptionsEleve(1);
            SupprimerOptionsEleve(0);
        });
    }
    ASSERT_EQ(options(), 0u);
    struct Cas {
        const std::string& Dossier;
        bool ClasseGardee;
    };
    for (const Cas& cas : {Cas{kElevesClassePassee, true}, Cas{kEleves, false}}) {
        SCOPED_TRACE(cas.Dossier);
        ASSERT_NO_FATAL_FAILURE(mettreAJour(cas.Dossier, false));
        const Eleve apres = *LireEnregistrement<Eleve>(UniteEleves(), lucas);
        EXPECT_EQ(apres.ClassePrecedente, cas.ClasseGardee ? sixiemeB : 0u);
        EXPECT_EQ(options(), optionsLues);
    }
}

// Lucas, the first of the brother and sister in the pupils' file, has lost his link to the guardians
// his sister still holds: the update gives him back that record without blanking what the file does
// not hold there (e-mail, password, logins).
TEST_F(ImportGepMAJEleves, APupilWithoutGuardiansJoinsHisSistersWithoutBlankingThem) {
    ImporterNouveaux(std::nullopt);
    const uint32_t lucas = EleveDeNom("BERNARD", "Lucas"), emma = EleveDeNom("BERNARD", "Emma");
    ASSERT_TRUE(lucas && emma);
    const uint32_t responsables = LireEnregistrement<Eleve>(UniteEleves(), emma)->Responsables;
    ASSERT_NE(responsables, 0u);
    {
        const TCrochetTable crochet;
        Responsables r = *LireEnregistrement<Responsables>(UniteResponsables(), responsables);
        r.R[0].Email.Affecter("famille@exemple.fr");
        SurEnregistrement(UniteResponsables(), responsables, [&] { ASSERT_TRUE(ModifierResponsables(r)); });
        Eleve e = *LireEnregistrement<Eleve>(UniteEleves(), lucas);
        e.Responsables = 0;
        SurEleve(lucas, [&] { ASSERT_TRUE(ModifierEleve(e, true)); });
    }
    const Responsables avant = *LireEnregistrement<Responsables>(UniteResponsables(), responsables);
    ASSERT_FALSE(avant.R[0].MotDePasse.Texte().empty());
    MettreAJour(std::nullopt);
    EXPECT_EQ(LireEnregistrement<Eleve>(UniteEleves(), lucas)->Responsables, responsables);
    const Responsables apres = *LireEnregistrement<Responsables>(UniteResponsables(), responsables);
    EXPECT_EQ(apres.R[0].Email.Texte(), "famille@exemple.fr");
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(apres.R[n].MotDePasse.Texte(), avant.R[n].MotDePasse.Texte());
        EXPECT_EQ(apres.R[n].LoginCrypte.Texte(), avant.R[n].LoginCrypte.Texte());
        EXPECT_EQ(apres.R[n].LoginENTCrypte.Texte(), avant.R[n].LoginENTCrypte.Texte());
        EXPECT_EQ(apres.R[n].Civilite, avant.R[n].Civilite);
    }
    EXPECT_EQ(LireEnregistrement<Eleve>(UniteEleves(), emma)->Responsables, responsables);
}

// Accepted, the proposal puts the file's data on the base pupil: MORO Lina becomes MOREAU Lina with
// her option and her guardians; refused, she is the pupil the base had, untouched.
TEST_F(ImportGepMAJEleves, TheMatchingOfAnUpdate) {
    for (bool accepter : {false, true}) {
        SCOPED_TRACE(accepter);
        const std::vector<std::string> avant = ElevesEtResponsables();
        MettreAJour(accepter);
        const std::vector<std::string> s = ElevesEtResponsables();
        if (!accepter) {
            EXPECT_EQ(Lignes(DuGenre(s, "eleve MORO Lina")), Lignes(DuGenre(avant, "eleve MORO Lina")));
            EXPECT_TRUE(DuGenre(s, "eleve MOREAU").empty()) << Lignes(s);
            continue;
        }
        EXPECT_EQ(NomEleveEssai(moro_), "MOREAU Lina");
        const std::vector<std::string> lina = DuGenre(s, "eleve MOREAU Lina");
        ASSERT_EQ(lina.size(), 1u) << Lignes(s);
        EXPECT_NE(lina[0].find("responsables 2"), std::string::npos) << lina[0];
        EXPECT_EQ(Lignes(DuGenre(s, "option MOREAU")), Lignes({"option MOREAU Lina annee 1 rang 1 ANG"}));
    }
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
    for (int tag : {1, 4}) EXPECT_FALSE(f->CBGEP[tag]->isEnabled()) << tag;
    EXPECT_TRUE(f->CBGEP[2]->isEnabled()) << "the new pupils' readers are built";
    EXPECT_TRUE(f->CBGEP[3]->isEnabled()) << "the pupils' update readers are built";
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

// A link code that is not a number, met at the first pupil once his guardians were made, in an
// import of new pupils and in an update of a pupil the base holds, through the chooser: the user is told the file, record and field, every
// table comes back, the history gains nothing and the base's files are byte for byte what they were.
TEST_F(ChoixGepFenetre, AConversionErrorInThePupilsLeavesTheBaseAsItWas) {
    essai::GardeCrochet<QuestionsElevesGep> questions(QuestionsGepEleves);
    QuestionsGepEleves.CreerClassesManquantes = [] { return false; };
    // the new pupils, then the update of a pupil the base holds: the first record stops the run
    for (int boite : {2, 3}) {
        SCOPED_TRACE(boite);
        if (boite == 3) {
            ASSERT_TRUE(CreerClasse("6A"));
            const uint32_t classe = ChercherDansUnite(UniteClasses(), [] { return ClasseCourante().Nom.Texte() == "6A"; });
            ASSERT_TRUE(CreerEleve("BERNARD", "Lucas", classe, EncoderDate(2014, 3, 2)));
        }
        messages_.clear();
        ASSERT_TRUE(EnregistrerBase(0));
        const auto fichiers = FichiersBase();
        const auto structures = Structures();
        const auto eleves = ElevesEtResponsables();
        const size_t historique = Historique().size();
        auto f = Ouvrir(kElevesAbime, {boite});
        ASSERT_TRUE(f->BoutonCharger->isEnabled());
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
        ASSERT_EQ(messages_.size(), 1u) << Lignes(messages_);
        for (const char* attendu : {"Import abandonné : la base n'a pas été modifiée.", "F_ELE.DBF", "enregistrement 1", "ELELI"})
            EXPECT_NE(messages_[0].find(attendu), std::string::npos) << attendu << "\n" << messages_[0];
        EXPECT_TRUE(bilan_.empty());
        EXPECT_EQ(Lignes(Structures()), Lignes(structures));
        EXPECT_EQ(Lignes(ElevesEtResponsables()), Lignes(eleves));
        EXPECT_EQ(Historique().size(), historique);
        EXPECT_TRUE(FichiersBase() == fichiers);
        EXPECT_EQ(ImportGEPEnCours, nullptr) << "the matching no longer sees the import as running";
        EXPECT_FALSE(ChangementsClassesExistent()) << "the class changes' stores are freed";
    }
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


// ---- the dated tables: calendar, sequences, absences and lateness

// A lateness is counted from the start of its sequence: "H", else "h", else ":" between hours and
// minutes; a text without any of them is refused; beyond 12 hours, or before the start, it is 0.
TEST(RetardGep, MinutesAfterTheSequenceStart) {
    const double huit = EncoderHeure(8, 0, 0, 0);
    struct Cas {
        const char* Texte;
        int32_t Minutes;
    };
    const Cas cas[] = {{"08H25", 25}, {"08h25", 25}, {"08:25", 25}, {"8H05", 5},   {"08.25", -1}, {"0825", -1},
                       {"", -1},      {"14h00", 360}, {"20:00", 720}, {"20:01", 0}, {"07H50", 0}, {"08H", -1}};
    for (const Cas& c : cas) EXPECT_EQ(MinutesRetardGep(c.Texte, huit), c.Minutes) << c.Texte;
}

class ImportGepScolarite : public ChoixGepFenetre {
protected:
    uint32_t abel_ = 0, brun_ = 0, caron_ = 0;
    void SetUp() override {
        ChoixGepFenetre::SetUp();
        if (HasFatalFailure()) return;
        // the base's own calendar and hour grid, as the program reads them from its header: the
        // year from 31 August 2026, a day of twenty half hours from 8h00, the afternoon at 14h00
        InitialiserCalendrierEntete();
        CalendrierBase c = FichierBaseTables.LireCalendrier();
        c.PremierJour = EncoderDate(2026, 8, 31);
        c.DernierJour = c.PremierJour + 363;
        FichierBaseTables.EcrireCalendrier(c);
        FixerOrigineGrille(c.PremierJour);
        // the header is read again by every bracket: the grid is written as a change of it
        ASSERT_TRUE(ChangerHorsEnregistrements(0, [] {
            ParametresBase& p = ParametresBaseCourante();
            p.Grille.Valeurs[1] = 2;
            p.Grille.Valeurs[2] = 10;
            p.Grille.Valeurs[3] = 20;
            p.Grille.Valeurs[7] = 12;
            Entete.Supplementaires[6] = 60;
            GrilleHoraireBase.MinutesParPlace = 30;
            CreerLibellesHeures();
            ConstruireLibellesHeures(8 / 24.0);
        }));
        ASSERT_EQ(ChercherPlaceDeLibelle("14h00"), 12);
        InitialiserGepScolarite();
        abel_ = Eleve("ABEL", "Alice", 1001);
        brun_ = Eleve("BRUN", "Bruno", 1002);
        caron_ = Eleve("CARON", "Chloe", 1003);
    }
    void TearDown() override {
        FinaliserGepScolarite();
        LibererSequencesNonComprises();
        FinaliserCalendrierEntete();
        ChoixGepFenetre::TearDown();
    }
    // A pupil the base already holds under his number of the old database, for its establishment.
    static uint32_t Eleve(const std::string& nom, const std::string& prenom, int32_t numero) {
        EXPECT_TRUE(CreerEleve(nom, prenom, 0, EncoderDate(2014, 3, 2)));
        tvl::Eleve e = EleveCourant();
        e.NumeroGEP = numero;
        e.CodeGEP.Affecter("0750001A");
        EXPECT_TRUE(ModifierEleve(e, false));
        return NumeroEleveCourant();
    }
    void Lire(uint8_t choix) {
        OublierScolariteGep();
        CreerSequencesNonComprises();
        ASSERT_NO_FATAL_FAILURE(Executer(choix, kScolarite));
    }
    static std::string NomEleve(uint32_t n) {
        const auto e = LireEnregistrement<tvl::Eleve>(UniteEleves(), n);
        return e ? Texte(e->Nom) : "?";
    }
    static std::string Moment(uint32_t place) {
        const int32_t parJour = PlacesParJourGrille();
        return FormaterDateHeure("yyyy-mm-dd", ConvertirPlaceEnDate(place)) + " p" + std::to_string(int32_t(place % uint32_t(parJour)));
    }
    // The absences and lateness of the base, as sorted lines.
    static std::vector<std::string> AbsencesEtRetards() {
        std::vector<std::string> v;
        UniteAbsences().Parcourir(0, [&] {
            const Absence a = AbsenceCourante();
            v.push_back("absence " + NomEleve(a.Eleve) + " " + Moment(a.PlaceDebut) + " - " + Moment(a.PlaceFin) + " " +
                        NomDe<MotifAbsence>(UniteMotifsAbsence(), a.Motif, &MotifAbsence::Libelle));
            return false;
        });
        UniteRetards().Parcourir(0, [&] {
            const Retard r = RetardCourant();
            v.push_back("retard " + NomEleve(r.Eleve) + " " + Moment(r.Place) + " " + std::to_string(r.Duree) + " min " +
                        NomDe<MotifRetard>(UniteMotifsRetard(), r.Motif, &MotifRetard::Libelle));
            return false;
        });
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::vector<std::string> Motifs() {
        std::vector<std::string> v;
        UniteMotifsAbsence().Parcourir(0, [&] {
            const MotifAbsence& m = MotifAbsenceCourant();
            if (!Texte(m.Code).empty()) v.push_back("absence " + Texte(m.Code) + " " + Texte(m.Libelle) + " " + std::to_string(m.Couleur));
            return false;
        });
        UniteMotifsRetard().Parcourir(0, [&] {
            const MotifRetard& m = MotifRetardCourant();
            if (!Texte(m.Code).empty()) v.push_back("retard " + Texte(m.Code) + " " + Texte(m.Libelle) + " " + std::to_string(m.Couleur));
            return false;
        });
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::vector<std::string> Ajoutes(const std::vector<std::string>& avant, const std::vector<std::string>& apres) {
        std::vector<std::string> r;
        std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(r));
        return r;
    }
    static std::vector<std::string> NonComprises() {
        std::vector<std::string> v;
        for (const SequenceNonComprise& s : LireSequencesNonComprises())
            v.push_back(s.Ligne.Code.Texte() + " " + s.Ligne.DebutGEP.Texte() + "-" + s.Ligne.FinGEP.Texte() + " " + s.Ligne.Libelle.Texte());
        return v;
    }
};

// The absences of the folder: sequences on the grid's boundaries get their places, the one off
// them waits for the matching; reasons come from F_NOMA or, unknown there, are labelled with their
// code; lateness counts its minutes; the records that cannot be placed are each in the report.
TEST_F(ImportGepScolarite, AbsencesWaitForTheirSequencesThenReplaceTheBase) {
    // what the base held before: it goes
    ASSERT_TRUE(AbsenceCreer(caron_, 0, ConvertirDateEnPlace(EncoderDate(2026, 10, 5)), ConvertirDateEnPlace(EncoderDate(2026, 10, 5)) + 3, 0));
    ASSERT_TRUE(RetardCreer(abel_, ConvertirDateEnPlace(EncoderDate(2026, 10, 6)), 0, 0, "", 10));
    EXPECT_EQ(CompterAbsencesRemplaceesGep(), 2u);
    const std::vector<std::string> motifsAvant = Motifs();
    ASSERT_NO_FATAL_FAILURE(Lire(kGepAbsences));
    EXPECT_EQ(Lignes(NonComprises()), Lignes({"X1 10h15-11h05 ETUDE DECALEE"}));
    EXPECT_EQ(AbsencesGepLues().size(), 6u);
    const std::string rapport = Rapport();
    for (const char* attendu : {"Élève 9999", "« 08.25 »", "Séquence Z9", "Séquence ou date de début vide ou illisible"})
        EXPECT_NE(rapport.find(attendu), std::string::npos) << attendu << "\n" << rapport;
    // "Raison familiale" is the base's "RAISON FAMILIALE": labels compare without case
    EXPECT_EQ(Lignes(Ajoutes(motifsAvant, Motifs())), Lignes({"absence MA Maladie 65535", "absence ZZ ZZ 65535"}));
    // the matching gives X1 the places of 10h00 to 11h00
    const std::vector<SequenceNonComprise> lignes = LireSequencesNonComprises();
    ASSERT_EQ(lignes.size(), 1u);
    ASSERT_TRUE(ModifierPlageSequenceNonComprise(lignes[0].Numero, "10h00", "11h00"));
    EXPECT_EQ(AppliquerSequencesNonComprises(), 1u);
    EXPECT_EQ(GepRemplacerAbsences(), 6u);
    EXPECT_EQ(Lignes(AbsencesEtRetards()),
              Lignes({"absence ABEL 2026-09-07 p0 - 2026-09-07 p3 Maladie", "absence ABEL 2026-09-08 p12 - 2026-09-08 p13 ZZ",
                      "absence CARON 2026-09-11 p4 - 2026-09-11 p5 RAISON FAMILIALE", "retard BRUN 2026-09-07 p0 25 min -",
                      "retard BRUN 2026-09-09 p0 360 min -", "retard BRUN 2026-09-10 p0 0 min -"}));
}

// The same folder imported twice: no reason, sequence or absence doubles; a matching left without
// a range leaves its absence out, with a word.
TEST_F(ImportGepScolarite, TheSameFolderTwiceDoublesNothing) {
    std::vector<std::string> apres, motifs;
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        ASSERT_NO_FATAL_FAILURE(Lire(kGepAbsences));
        EXPECT_EQ(AppliquerSequencesNonComprises(), 0u) << "X1 has no range and had no places";
        const int journalises = Journalises([] { EXPECT_EQ(GepRemplacerAbsences(), 5u); });
        if (passe == 1) {
            EXPECT_EQ(journalises, 0) << "the absences equal to those of the base are not written again";
        }
        EXPECT_NE(Rapport().find("Séquences X1 à X1 sans plage horaire"), std::string::npos) << Rapport();
        const std::vector<std::string> v = AbsencesEtRetards();
        EXPECT_EQ(v.size(), 5u);
        if (passe == 1) {
            EXPECT_EQ(Lignes(v), Lignes(apres));
            EXPECT_EQ(Lignes(Motifs()), Lignes(motifs));
        }
        apres = v;
        motifs = Motifs();
    }
}

// The calendar files: the first day from the open week of the smallest code; the days off become
// public holidays, the one before the first day in the next calendar year; 29 February outside a
// leap year makes nothing; a worked day makes nothing; an unreadable one is said.
TEST_F(ImportGepScolarite, FirstDayAndPublicHolidays) {
    ReinitialiserEtatGep();
    // the run's reporting mode: a field of another kind reads empty
    const ModeErreurDBase modeAvant = ModeErreurDBaseCourant();
    DefinirModeErreurDBase(ModeErreurDBase::Taire);
    struct RemettreMode {
        ModeErreurDBase m;
        ~RemettreMode() { DefinirModeErreurDBase(m); }
    } remettre{modeAvant};
    std::vector<std::string> dits;
    essai::GardeCrochet<std::function<void(const std::string&, const std::string&)>> gardeControles(ControlesDonnees.AfficherMessage);
    ControlesDonnees.AfficherMessage = [&](const std::string& texte, const std::string&) { dits.push_back(win::Cp1252ToUtf8(texte)); };
    CalendrierBase c = FichierBaseTables.LireCalendrier();
    c.PremierJour = EncoderDate(2026, 8, 20);
    c.DernierJour = EncoderDate(2027, 7, 5);
    FichierBaseTables.EcrireCalendrier(c);
    {
        const TCrochetTable crochet;
        ASSERT_TRUE(LireFichierDBase(kScolarite + "/f_cal.dbf", LecteurGepDeNom("GepLirePremierJour")));
        EXPECT_EQ(FichierBaseTables.LireCalendrier().PremierJour, EncoderDate(2026, 9, 1));
        EXPECT_EQ(FichierBaseTables.LireCalendrier().DernierJour, EncoderDate(2027, 7, 5)) << "still within the year";
        ASSERT_TRUE(LireFichierDBase(kScolarite + "/f_calend.dbf", LecteurGepDeNom("GepLireJoursFeries")));
    }
    EXPECT_TRUE(EstJourFerie(EncoderDate(2026, 11, 11))) << Rapport();
    EXPECT_TRUE(EstJourFerie(EncoderDate(2027, 5, 1)));
    EXPECT_FALSE(EstJourFerie(EncoderDate(2026, 12, 25)));
    EXPECT_FALSE(EstJourFerie(EncoderDate(2027, 3, 1)));
    EXPECT_NE(Rapport().find("Jour 29 du mois 2"), std::string::npos) << Rapport();
    // the day whose OUVRABLE is blank is said, and counts as worked
    ASSERT_EQ(dits.size(), 1u) << Lignes(dits);
    EXPECT_NE(dits[0].find("OUVRABLE"), std::string::npos) << dits[0];
    EXPECT_NE(dits[0].find("Journée du 02/03/2027"), std::string::npos) << dits[0];
    EXPECT_FALSE(EstJourFerie(EncoderDate(2027, 3, 2)));
}

// The open week of the smallest code gives the first day (1 September 2026); the year's label
// follows it when its calendar year changes, and a label given within the same calendar year stays.
// An import of absences refused after the calendar was read leaves the first day and the label.
TEST_F(ImportGepScolarite, TheYearsLabelFollowsTheFirstDaysCalendarYear) {
    struct Cas {
        double premierJour;
        const char* libelle;
        const char* attendu;
    };
    for (const Cas& k : {Cas{EncoderDate(2025, 9, 1), "2025-2026", "2026-2027"}, Cas{EncoderDate(2026, 8, 20), "Annee A", "Annee A"},
                         Cas{EncoderDate(2027, 9, 6), "2027-2028", "2026-2027"}}) {
        ReinitialiserEtatGep();
        ASSERT_TRUE(ChangerHorsEnregistrements(0, [&] {
            CalendrierBase c = FichierBaseTables.LireCalendrier();
            c.PremierJour = k.premierJour;
            c.DernierJour = k.premierJour + 300;
            FichierBaseTables.EcrireCalendrier(c);
            ParametresBaseCourante().LibelleAnnee.Affecter(k.libelle);
        }));
        {
            const TCrochetTable crochet;
            ASSERT_TRUE(LireFichierDBase(kScolarite + "/f_cal.dbf", LecteurGepDeNom("GepLirePremierJour")));
        }
        EXPECT_EQ(FichierBaseTables.LireCalendrier().PremierJour, EncoderDate(2026, 9, 1)) << k.libelle;
        EXPECT_EQ(Texte(ParametresBaseCourante().LibelleAnnee), k.attendu) << k.libelle;
    }
    // an import refused after the calendar was read gives both back
    ASSERT_TRUE(ChangerHorsEnregistrements(0, [] {
        CalendrierBase c = FichierBaseTables.LireCalendrier();
        c.PremierJour = EncoderDate(2025, 9, 1);
        c.DernierJour = c.PremierJour + 363;
        FichierBaseTables.EcrireCalendrier(c);
        ParametresBaseCourante().LibelleAnnee.Affecter("2025-2026");
    }));
    ASSERT_TRUE(EnregistrerBase(0));
    auto f = Ouvrir(kScolariteAbime, {1});
    ASSERT_TRUE(f->BoutonCharger->isEnabled());
    QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    ASSERT_FALSE(messages_.empty());
    EXPECT_NE(messages_.back().find("Import abandonné : la base n'a pas été modifiée."), std::string::npos) << Lignes(messages_);
    EXPECT_EQ(FichierBaseTables.LireCalendrier().PremierJour, EncoderDate(2025, 9, 1));
    EXPECT_EQ(Texte(ParametresBaseCourante().LibelleAnnee), "2025-2026");
}

// The days the calendar file works open their weekday: with Monday, Wednesday and Thursday open,
// 25 December (a Friday) worked and 2 March (a Tuesday) unreadable, so counted as worked, open
// Friday and Tuesday. A day off after the year's last day opens its weekday too, rather than
// becoming a holiday. The same file read again writes nothing.
TEST_F(ImportGepScolarite, AWorkedDayOpensItsWeekday) {
    const ModeErreurDBase modeAvant = ModeErreurDBaseCourant();
    DefinirModeErreurDBase(ModeErreurDBase::Taire);
    struct RemettreMode {
        ModeErreurDBase m;
        ~RemettreMode() { DefinirModeErreurDBase(m); }
    } remettre{modeAvant};
    essai::GardeCrochet<std::function<void(const std::string&, const std::string&)>> gardeControles(ControlesDonnees.AfficherMessage);
    ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
    const auto ouverts = [] {
        std::string t;
        for (uint8_t j : FichierBaseTables.GrilleHeures().JoursOuvres) t += j ? '1' : '0';
        return t;
    };
    struct Cas {
        double DernierJour;
        const char* Ouverts;
        bool PremierMaiFerie;
    };
    for (const Cas& cas : {Cas{EncoderDate(2027, 7, 5), "1111100", true}, Cas{EncoderDate(2027, 4, 30), "1111110", false}}) {
        SCOPED_TRACE(cas.Ouverts);
        ReinitialiserEtatGep();
        SupprimerJoursFeries();
        CalendrierBase c = FichierBaseTables.LireCalendrier();
        c.PremierJour = EncoderDate(2026, 9, 1);
        c.DernierJour = cas.DernierJour;
        FichierBaseTables.EcrireCalendrier(c);
        FichierBaseTables.EcrireJoursOuvres({1, 0, 1, 1, 0, 0, 0});
        ASSERT_EQ(ouverts(), "1011000");
        {
            const TCrochetTable crochet;
            ASSERT_TRUE(LireFichierDBase(kScolarite + "/f_calend.dbf", LecteurGepDeNom("GepLireJoursFeries")));
        }
        EXPECT_EQ(ouverts(), cas.Ouverts);
        EXPECT_EQ(ParametresBaseCourante().JoursOuvres, FichierBaseTables.GrilleHeures().JoursOuvres) << "kept in the header";
        EXPECT_EQ(EstJourFerie(EncoderDate(2027, 5, 1)), cas.PremierMaiFerie);
        EXPECT_TRUE(EstJourFerie(EncoderDate(2026, 11, 11)));
        EXPECT_FALSE(EstJourFerie(EncoderDate(2026, 12, 25)));
        EXPECT_EQ(EtatGep().Bilan.Comptes["GepGenreJoursOuvres"].MisAJour, cas.PremierMaiFerie ? 2 : 3);
        const int journalises = Journalises([] {
            const TCrochetTable crochet;
            ASSERT_TRUE(LireFichierDBase(kScolarite + "/f_calend.dbf", LecteurGepDeNom("GepLireJoursFeries")));
        });
        EXPECT_EQ(journalises, 0) << "the same file again changes nothing";
        EXPECT_EQ(ouverts(), cas.Ouverts);
    }
}

// Mode 4, "Importer les absences/retards" ticked with the mouse, as the supervisor: Valider first
// says how many of the base's absences and lateness will go. No: nothing changes, the files stay
// byte for byte. Yes: the matching screen lists the sequence off the grid, its range is dragged
// with the mouse and validated; the base's absences are those of the folder, one history entry
// "4", and the base saved and opened again keeps them, with the pupil files' objects of every
// category and the pupil file on one of them as they were.
TEST_F(ImportGepScolarite, Mode4AbsencesAskHowManyGoThenReplaceThem) {
    const uint32_t jour = ConvertirDateEnPlace(EncoderDate(2026, 10, 5));
    ASSERT_TRUE(AbsenceCreer(caron_, 0, jour, jour + 3, 0));
    // the pupil files' objects of each category, one of them on a pupil's file: the absences
    // replaced leave them as they are
    for (uint8_t categorie = 0; categorie < 4; ++categorie) {
        ObjetDossier o{};
        ObjetDossierVider(o);
        o.Categorie = categorie;
        o.Libelle.Affecter("Objet " + std::to_string(categorie));
        ASSERT_TRUE(ObjetDossierCreer(o)) << int(categorie);
    }
    Dossier d{};
    DossierVider(d);
    d.Eleve = caron_;
    d.Objet = NumeroCourant(UniteObjetsDossier());
    d.Categorie = 3;
    d.Date = EncoderDate(2026, 9, 15);
    ASSERT_TRUE(DossierCreer(d));
    const auto objetsEtDossiers = [] {
        std::vector<std::string> v;
        UniteObjetsDossier().Parcourir(0, [&] {
            const ObjetDossier& o = ObjetDossierCourant();
            v.push_back("objet " + std::to_string(o.Categorie) + " " + Texte(o.Libelle) + " " + std::to_string(o.Ident));
            return false;
        });
        UniteDossiers().Parcourir(0, [&] {
            const Dossier& r = DossierCourant();
            v.push_back("dossier " + NomEleve(r.Eleve) + " " + NomDe<ObjetDossier>(UniteObjetsDossier(), r.Objet, &ObjetDossier::Libelle));
            return false;
        });
        std::sort(v.begin(), v.end());
        return v;
    };
    const std::vector<std::string> objetsAvant = objetsEtDossiers();
    ASSERT_NE(Lignes(objetsAvant).find("dossier CARON Objet 3"), std::string::npos) << Lignes(objetsAvant);
    ASSERT_TRUE(EnregistrerBase(0));
    const auto fichiers = FichiersBase();
    const std::vector<std::string> avant = AbsencesEtRetards();
    const size_t historique = Historique().size();
    int reponse = vcl::mrNo;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages_.push_back(win::Cp1252ToUtf8(texte));
        return reponse;
    };
    int ecrans = 0;
    EcransImportGep.MettreEnCorrespondanceSequences = [&] {
        ++ecrans;
        TFicheCorrespondanceSequence fiche;
        fiche.resize(700, 600);
        fiche.show();
        QApplication::processEvents();
        EXPECT_EQ(fiche.ListeSequence->rowCount(), 1);
        EXPECT_EQ(fiche.TexteCellule(0, 0), "X1");
        QTableWidget* l = fiche.ListeSequence;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0, 0)).center());
        QWidget* g = fiche.GrilleSequence;
        // 10h00 to 11h00: the places 4 and 5 of the day
        QTest::mousePress(g, Qt::LeftButton, {}, fiche.CentrePlace(4));
        QTest::mouseMove(g, fiche.CentrePlace(5));
        QTest::mouseRelease(g, Qt::LeftButton, {}, fiche.CentrePlace(5));
        QApplication::processEvents();
        EXPECT_EQ(fiche.PlacesEnVert(), (std::vector<int32_t>{4, 5}));
        test::SauverImage(&fiche, "import-gep-absences-correspondance-superviseur");
        QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
        QApplication::processEvents();
        return int(fiche.ModalResult());
    };
    {
        SCOPED_TRACE("No");
        auto f = Ouvrir(kScolarite, {1});
        EXPECT_EQ(ChoixImportGep(), kGepAbsences);
        ASSERT_TRUE(f->BoutonCharger->isEnabled());
        test::SauverImage(f.get(), "import-gep-absences-superviseur");
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
        ASSERT_EQ(messages_.size(), 1u) << Lignes(messages_);
        EXPECT_NE(messages_[0].find(": 1 absence(s) et retard(s) de la base vont être supprimés"), std::string::npos) << messages_[0];
        EXPECT_EQ(ecrans, 0);
        EXPECT_EQ(Lignes(AbsencesEtRetards()), Lignes(avant));
        EXPECT_EQ(Historique().size(), historique);
        EXPECT_TRUE(bilan_.empty());
        EXPECT_TRUE(FichiersBase() == fichiers);
    }
    messages_.clear();
    reponse = vcl::mrYes;
    {
        SCOPED_TRACE("Yes");
        auto f = Ouvrir(kScolarite, {1});
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    }
    EXPECT_EQ(ecrans, 1);
    ASSERT_EQ(messages_.size(), 1u) << Lignes(messages_);
    const std::vector<std::string> attendu = {"absence ABEL 2026-09-07 p0 - 2026-09-07 p3 Maladie", "absence ABEL 2026-09-08 p12 - 2026-09-08 p13 ZZ",
                                              "absence CARON 2026-09-11 p4 - 2026-09-11 p5 RAISON FAMILIALE",
                                              "retard BRUN 2026-09-07 p0 25 min -", "retard BRUN 2026-09-09 p0 360 min -",
                                              "retard BRUN 2026-09-10 p0 0 min -"};
    EXPECT_EQ(Lignes(AbsencesEtRetards()), Lignes(attendu));
    const auto h = Historique();
    ASSERT_EQ(h.size(), historique + 1);
    EXPECT_EQ(h.back(), (std::pair<uint8_t, std::string>{1, "4"}));
    EXPECT_NE(Lignes(bilan_).find("Élève 9999"), std::string::npos) << Lignes(bilan_);
    EXPECT_EQ(PremierePlaceSequence("X1"), 4);
    const std::string chemin = CheminBase;
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    EXPECT_EQ(Lignes(AbsencesEtRetards()), Lignes(attendu));
    EXPECT_EQ(PremierePlaceSequence("X1"), 4);
    EXPECT_EQ(Lignes(objetsEtDossiers()), Lignes(objetsAvant));
}

// The guidance wishes: each field of LIBVOEU from its positions, the department from the
// establishment code, the decision label from the orientation code, the languages in order; the
// level is "3EME" for F_3NVOEU and "2NDE" for F_PNVOEU; a wish without its establishment code is
// left out with a word.
TEST_F(ImportGepScolarite, GuidanceWishesStagedFromTheirPositions) {
    ASSERT_TRUE(LignesOrientationCreer());
    struct Liberer {
        ~Liberer() { LignesOrientationLiberer(); }
    } liberer;
    ASSERT_NO_FATAL_FAILURE(Executer(kGepOrientations, kVoeux));
    std::vector<std::string> v;
    for (bool ok = StockageAllerAuPremier(LignesOrientation, kIndexLignesOrientationNiveau); ok;
         ok = StockageAllerAuSuivant(LignesOrientation, kIndexLignesOrientationNiveau)) {
        const LigneImportOrientations l = EnregistrementCourant<LigneImportOrientations>(LignesOrientation);
        std::string langues;
        for (const auto& lv : l.Langues) langues += lv.Texte() + ",";
        v.push_back(l.CleNiveau.Texte() + "|" + l.CodeEtablissement.Texte() + "|" + l.Departement.Texte() + "|" + l.CodeOrientation.Texte() +
                    "|" + l.Nature.Texte() + "|" + l.Option1.Texte() + "," + l.Option2.Texte() + "," + l.Option3.Texte() + "," +
                    l.CodeSpecialite.Texte() + "|" + l.VilleEtablissement.Texte() + "|" + l.NomEtablissement.Texte() + "|" +
                    l.Specialite.Texte() + "|" + langues);
    }
    EXPECT_EQ(Lignes(v), Lignes({"2NDE|0750002B|75|1G|Passage|MATHS,PC,,|PARIS|LYCEE HUGO|PREMIERE GENERALE|ALL,,,,,",
                                 "3EME|0750002B|75|2GT|Passage|ANG,ESP,LAT,|PARIS|LYCEE HUGO|SECONDE GENERALE|ANG,ESP,,,,",
                                 "3EME|0750003C|75|3G|Redoublement|,,,|PARIS|COLLEGE DES LILAS|REDOUBLEMENT|,,,,,"}));
    EXPECT_NE(Rapport().find("Vœu sans code d'établissement"), std::string::npos) << Rapport();
}

// Mode 4, "Importer les orientations" alone: the wishes of both files go into the guidance
// reference, the report counts them, one history entry "5".
TEST_F(ImportGepScolarite, Mode4GuidanceWishesThroughTheChooser) {
    const size_t historique = Historique().size();
    auto f = Ouvrir(kVoeux, {4});
    EXPECT_EQ(ChoixImportGep(), kGepOrientations);
    ASSERT_TRUE(f->BoutonCharger->isEnabled());
    QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    EXPECT_TRUE(messages_.empty()) << Lignes(messages_);
    const auto h = Historique();
    ASSERT_EQ(h.size(), historique + 1);
    EXPECT_EQ(h.back(), (std::pair<uint8_t, std::string>{1, "5"}));
    EXPECT_NE(Lignes(bilan_).find("Vœux d'orientation : 0 créés, 3 trouvés"), std::string::npos) << Lignes(bilan_);
    EXPECT_EQ(LignesOrientation, nullptr) << "the staged rows go with the run";
}

// A month that is no number stops the absences' import in its middle, after a holiday was made: the
// user is told the file, the record and the field; no absence went, no history entry, and the
// base's files are byte for byte what they were.
TEST_F(ImportGepScolarite, AValueThatDoesNotConvertStopsTheImportUnderTheMark) {
    const uint32_t jour = ConvertirDateEnPlace(EncoderDate(2026, 10, 5));
    ASSERT_TRUE(AbsenceCreer(caron_, 0, jour, jour + 3, 0));
    ASSERT_TRUE(EnregistrerBase(0));
    const auto fichiers = FichiersBase();
    const std::vector<std::string> avant = AbsencesEtRetards();
    const size_t historique = Historique().size();
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages_.push_back(win::Cp1252ToUtf8(texte));
        return int(vcl::mrYes);
    };
    int ecrans = 0;
    EcransImportGep.MettreEnCorrespondanceSequences = [&] { return ++ecrans, int(vcl::mrOk); };
    auto f = Ouvrir(kScolariteAbime, {1});
    ASSERT_TRUE(f->BoutonCharger->isEnabled());
    QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    ASSERT_EQ(messages_.size(), 2u) << Lignes(messages_);
    const std::string& m = messages_[1];
    for (const char* attendu : {"Import abandonné : la base n'a pas été modifiée.", "F_CALEND.DBF", "enregistrement 2", "champ : MOIS"})
        EXPECT_NE(m.find(attendu), std::string::npos) << attendu << "\n" << m;
    EXPECT_EQ(ecrans, 0);
    EXPECT_TRUE(bilan_.empty());
    EXPECT_FALSE(EstJourFerie(EncoderDate(2026, 11, 11))) << "the holiday made before the refusal went back";
    EXPECT_EQ(Lignes(AbsencesEtRetards()), Lignes(avant));
    EXPECT_EQ(Historique().size(), historique);
    EXPECT_TRUE(FichiersBase() == fichiers);
}


// An import of absences into a base that keeps some in the exchange format: those of the pupils of
// the base's establishment are replaced (Valider counts them among those that go), those of a pupil
// of another establishment are carried over as they were.
TEST_F(ImportGepScolarite, ExchangeFormatAbsencesOfOtherEstablishmentsAreCarriedOver) {
    essai::GardeCrochet<std::function<std::string()>> numero(AdministrationEcrans.NumeroEtablissement);
    AdministrationEcrans.NumeroEtablissement = [] { return std::string("0750001A"); };
    const uint32_t ailleurs = Eleve("DURAND", "Denis", 2001);
    {
        ASSERT_TRUE(ElevesTrouverParNumeroGEP(2001, "0750001A"));
        tvl::Eleve e = EleveCourant();
        e.CodeGEP.Affecter("0759999Z");
        ASSERT_TRUE(ModifierEleve(e, false));
    }
    const double jour = EncoderDate(2026, 10, 5);
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPAbsence, caron_, 0, jour + 8 / 24.0, jour + 12 / 24.0, 1.0f, 0));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, abel_, 0, jour + 8 / 24.0, jour + 8 / 24.0, 0.0f, 1));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPAbsence, ailleurs, 0, jour + 14 / 24.0, jour + 17 / 24.0, 1.0f, 0));
    EXPECT_EQ(CompterAbsencesRemplaceesGep(), 2u) << "the base's own tables are empty: the two of this establishment";
    ASSERT_NO_FATAL_FAILURE(Lire(kGepAbsences));
    GepRemplacerAbsences();
    std::vector<std::string> restees;
    UniteAbsencesFormatGEP().Parcourir(0, [&] {
        const AbsenceFormatGEP& a = AbsenceFormatGEPCourante();
        restees.push_back(NomEleve(a.Eleve) + " " + FormaterDateHeure("yyyy-mm-dd hh:nn", a.Debut) + " " + FormaterDateHeure("hh:nn", a.Fin));
        return false;
    });
    EXPECT_EQ(Lignes(restees), Lignes({"DURAND 2026-10-05 14:00 17:00"}));
    EXPECT_EQ(AbsencesEtRetards().size(), 5u) << Lignes(AbsencesEtRetards());
}

// A base without hour sequences or reasons gets the default ones with its absences, even when the
// folder names none.
TEST_F(ImportGepScolarite, DefaultSequencesAndReasonsWhenTheBaseHasNone) {
    std::vector<uint32_t> motifs;
    UniteMotifsAbsence().Parcourir(0, [&] { return motifs.push_back(NumeroCourant(UniteMotifsAbsence())), false; });
    for (uint32_t n : motifs) ASSERT_TRUE(MotifsAbsenceSupprimerParNumero(n));
    motifs.clear();
    UniteMotifsRetard().Parcourir(0, [&] { return motifs.push_back(NumeroCourant(UniteMotifsRetard())), false; });
    for (uint32_t n : motifs) ASSERT_TRUE(MotifsRetardSupprimerParNumero(n));
    EtapesGep().ViderSequencesGep();
    ASSERT_EQ(MotifsAbsenceNombre() + MotifsRetardNombre() + UniteSequencesAbsence().Compter(), 0u);
    GepCreerDefautsAbsences();
    EXPECT_GT(MotifsAbsenceNombre(), 0u);
    EXPECT_GT(MotifsRetardNombre(), 0u);
    EXPECT_GT(UniteSequencesAbsence().Compter(), 0u);
    // a base that has them keeps them as they are
    const uint32_t absence = MotifsAbsenceNombre(), retard = MotifsRetardNombre(), sequences = UniteSequencesAbsence().Compter();
    GepCreerDefautsAbsences();
    EXPECT_EQ(MotifsAbsenceNombre(), absence);
    EXPECT_EQ(MotifsRetardNombre(), retard);
    EXPECT_EQ(UniteSequencesAbsence().Compter(), sequences);
}

// A construction from a folder with its marking services, tests and marks.
class ImportGepNotes : public ChoixGepFenetre {
protected:
    essai::GardeCrochet<QuestionsElevesGep> questions_{QuestionsGepEleves};
    char separateur_ = SeparateurDecimal;
    void SetUp() override {
        ChoixGepFenetre::SetUp();
        if (HasFatalFailure()) return;
        InitialiserGepScolarite();
        QuestionsGepEleves.CreerClassesManquantes = [] { return false; };
    }
    void TearDown() override {
        SeparateurDecimal = separateur_;
        GepTerminerEleves();
        FinaliserGepScolarite();
        LibererSequencesNonComprises();
        ChoixGepFenetre::TearDown();
    }
    void Construire(const std::string& dossier) {
        OublierScolariteGep();
        CreerSequencesNonComprises();
        ASSERT_NO_FATAL_FAILURE(Executer(kGepConstruction, dossier));
    }
    // Each test of the base with its service's subject, class or group, coefficient and date, then
    // its marks by pupil.
    // A service's subject code, "MATHS.Ecrit" for a sub-service.
    static std::string MatiereDe(const Service& s) {
        if (s.Principal) return NomDe<Matiere>(UniteMatieres(), s.Matiere, &Matiere::Code);
        const auto sous = LireEnregistrement<SousMatiere>(UniteSousMatieres(), s.Matiere);
        return sous ? NomDe<Matiere>(UniteMatieres(), sous->Matiere, &Matiere::Code) + "." + Texte(sous->Libelle) : "?";
    }
    static std::vector<std::string> DevoirsEtNotes() {
        std::vector<std::string> v;
        UniteServices().Parcourir(0, [&] {
            const Service s = ServiceCourant();
            if (s.Principal) return false;
            int16_t coefficient = 0;
            const uint32_t numero = NumeroCourant(UniteServices());
            UniteRelationsPeriodeService().Parcourir(0, [&] {
                if (RelationPeriodeServiceCourante().Service != numero) return false;
                coefficient = RelationPeriodeServiceCourante().CoefficientService;
                return true;
            });
            v.push_back("sous-service " + MatiereDe(s) + "/" + NomDe<Classe>(UniteClasses(), s.Classe, &Classe::Nom) + " coef " +
                        NoteEnTexte(TNote(coefficient), false, false));
            return false;
        });
        UniteTableDevoirs().Parcourir(0, [&] {
            const Devoir d = DevoirEnCours();
            const auto s = LireEnregistrement<Service>(UniteServices(), d.Service);
            std::string quoi = "?";
            if (s)
                quoi = MatiereDe(*s) + "/" +
                       (s->Groupe ? NomDe<Groupe>(UniteGroupes(), s->Groupe, &Groupe::Nom) : NomDe<Classe>(UniteClasses(), s->Classe, &Classe::Nom));
            v.push_back("devoir " + quoi + " " + FormaterDateHeure("yyyy-mm-dd", d.Date) + " coef " + NoteEnTexte(d.Coefficient, false, false) +
                        " sur " + NoteEnTexte(d.Bareme, false, false));
            return false;
        });
        UniteNotesDEleve().Parcourir(0, [&] {
            const NoteDEleve n = NoteDEleveCourante();
            const auto e = LireEnregistrement<tvl::Eleve>(UniteEleves(), n.Eleve);
            const auto d = LireEnregistrement<Devoir>(UniteTableDevoirs(), n.Devoir);
            const auto s = d ? LireEnregistrement<Service>(UniteServices(), d->Service) : std::nullopt;
            v.push_back("note " + (e ? Texte(e->Nom) + " " + Texte(e->Prenom) : std::string("?")) + " " + (s ? MatiereDe(*s) : std::string("?")) + " " +
                        NoteEnTexte(n.Note, false, false));
            return false;
        });
        std::sort(v.begin(), v.end());
        return v;
    }
    static int GenreNotation(const std::string& classe) {
        const uint32_t n = ChercherDansUnite(UniteClasses(), [&] { return ClasseCourante().Nom.Texte() == classe; });
        return n ? ClasseCourante().GenreNotation : -1;
    }
};

// The marking services: a coefficient other than 1.00 makes the subject's general coefficient for
// the class, ">" none, a service the services' file lacks is made for its teacher, a sub-service
// under its main service with its coefficient. The tests on their services with their coefficient,
// date and a maximum of 20, a sub-subject's test on its sub-service made at 1.00 ("ECRIT" is the
// subject's own "Ecrit": labels compare without case); the class takes
// the periods of its tests. The marks: "12.5" is 12.50 with a comma as the user's separator, a
// special label, each pupil's test found by his class or his group; those that cannot be placed
// are in the report, and so is the pupil made without the class the files lack.
TEST_F(ImportGepNotes, MarkingServicesTestsAndMarksOfAConstruction) {
    SeparateurDecimal = ',';
    ASSERT_NO_FATAL_FAILURE(Construire(kNotes));
    EXPECT_EQ(Lignes(DevoirsEtNotes()),
              Lignes({"devoir ANG/ANG6 2027-01-15 coef 1,00 sur 20,00", "devoir FRANC/6B 2026-11-05 coef 1,00 sur 20,00",
                      "devoir MATHS.Ecrit/6A 2026-10-06 coef 1,00 sur 20,00", "devoir MATHS/6A 2026-10-01 coef 1,00 sur 20,00",
                      "devoir MATHS/6B 2026-10-02 coef 2,50 sur 20,00", "note BERNARD Emma FRANC 11,00", "note BERNARD Emma MATHS 8,00",
                      "note BERNARD Lucas ANG 15,75", "note BERNARD Lucas MATHS 12,50", "note BERNARD Lucas MATHS.Ecrit 14,00",
                      "note DUPONT Alice MATHS Abs", "sous-service FRANC.Oral/6A coef 0,50", "sous-service MATHS.Ecrit/6A coef 1,00"}));
    std::vector<std::string> coefficients;
    UniteCoefficientsGeneraux().Parcourir(0, [&] {
        const CoefficientGeneral& c = CoefficientGeneralCourant();
        coefficients.push_back(NomDe<Matiere>(UniteMatieres(), c.Matiere, &Matiere::Code) + "/" + NomDe<Classe>(UniteClasses(), c.Classe, &Classe::Nom) +
                               " " + NoteEnTexte(c.Valeur, false, false));
        return false;
    });
    std::sort(coefficients.begin(), coefficients.end());
    EXPECT_EQ(Lignes(coefficients), Lignes({"FRANC/6B 3,00", "MATHS/6A 2,00"}));
    EXPECT_EQ(GenreNotation("6A"), 1) << "trimesters";
    EXPECT_EQ(GenreNotation("6B"), 2) << "its last test is of a semester";
    const std::string rapport = Rapport();
    EXPECT_EQ(rapport.find("F_ENMEN.DBF, enregistrement 4"), std::string::npos) << "the sub-service is made\n" << rapport;
    for (const char* attendu : {"Devoir 4 T1 (SVT / 6A)", "Note 1003 2 T2", "Note 1003 1 T1 : note vide", "Note 4242 1 T1 : élève inconnu",
                                "AUTRECLASSE Leo : la classe 5Z n'est pas dans les fichiers de la base GEP, élève créé sans classe. | F_ELE.DBF, enregistrement 8"})
        EXPECT_NE(rapport.find(attendu), std::string::npos) << attendu << "\n" << rapport;
}

// The same folder built twice into the base: no test, mark or coefficient doubles.
TEST_F(ImportGepNotes, TheSameFolderTwiceDoublesNoTestNorMark) {
    ASSERT_NO_FATAL_FAILURE(Construire(kNotes));
    const std::vector<std::string> une = DevoirsEtNotes();
    const uint32_t coefficients = UniteCoefficientsGeneraux().Compter();
    GepTerminerEleves();
    ASSERT_NO_FATAL_FAILURE(Construire(kNotes));
    EXPECT_EQ(Lignes(DevoirsEtNotes()), Lignes(une));
    EXPECT_EQ(UniteCoefficientsGeneraux().Compter(), coefficients);
    const BilanImportGep::Compte notes = EtatGep().Bilan.Comptes["GepGenreNotes"], devoirs = EtatGep().Bilan.Comptes["GepGenreDevoirs"];
    EXPECT_EQ(notes.Crees, 0);
    EXPECT_EQ(notes.Trouves, 6);
    EXPECT_EQ(devoirs.Crees, 0);
    EXPECT_EQ(devoirs.Trouves, 5);
}

// The open days of a construction, as the chooser sets them around its run: cleared first, the
// weekdays the calendar file works open theirs (Monday to Friday); a file that works no day gives
// the new base's own back (Monday to Saturday). The half-days then follow, Wednesday and Saturday
// afternoons closed.
TEST_F(ImportGepNotes, OpenDaysOfAConstructionFromItsCalendar) {
    const auto texte = [](const auto& octets) {
        std::string t;
        for (uint8_t o : octets) t += o ? '1' : '0';
        return t;
    };
    struct Cas {
        const std::string& Dossier;
        const char *Jours, *DemiJournees;
    };
    for (const Cas& cas : {Cas{kNotes, "1111100", "11111011110000"}, Cas{kNotesSansJourOuvre, "1111110", "11111011111000"}}) {
        SCOPED_TRACE(cas.Dossier);
        FichierBaseTables.EcrireJoursOuvres({1, 1, 1, 1, 1, 1, 0});
        const std::array<uint8_t, 7> gardes = GepViderJoursOuvres();
        EXPECT_EQ(texte(FichierBaseTables.GrilleHeures().JoursOuvres), "0000000");
        ASSERT_NO_FATAL_FAILURE(Construire(cas.Dossier));
        GepRetablirJoursOuvres(gardes);
        GepDemiJourneesDesJoursOuvres();
        EXPECT_EQ(texte(FichierBaseTables.GrilleHeures().JoursOuvres), cas.Jours);
        EXPECT_EQ(texte(FichierBaseTables.LireCalendrier().DemiJournees), cas.DemiJournees);
        GepTerminerEleves();
    }
}

// A construction through the chooser whose marks' file holds a pupil's number that is no number:
// the run stops, the user is told the file, the record and the field, no file is written and the
// base that was open comes back byte for byte.
TEST_F(ImportGepNotes, AConversionErrorInTheMarksStopsTheConstruction) {
    ASSERT_TRUE(CreerClasse("6Z"));
    ASSERT_TRUE(EnregistrerBase(0));
    const std::string chemin = CheminBase;
    const auto fichiers = FichiersBase();
    const auto structures = Structures();
    // what the opening of a base would say: nothing is expected
    std::vector<std::string> ouverture;
    essai::GardeCrochet<std::function<void(const std::string&, const std::string&)>> gardeCoquille(CoquilleDonnees.AfficherMessage);
    CoquilleDonnees.AfficherMessage = [&](const std::string& t, const std::string&) { ouverture.push_back(win::Cp1252ToUtf8(t)); };
    auto f = std::make_unique<TFicheBasesGEP1>(1);
    f->resize(1000, 620);
    f->show();
    f->SelectionnerRepertoire(kNotesAbime);
    QApplication::processEvents();
    ASSERT_TRUE(f->BoutonCharger->isEnabled());
    test::SauverImage(f.get(), "import-gep-construction-notes-superviseur");
    QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    ASSERT_FALSE(messages_.empty());
    const std::string& m = messages_.back();
    for (const std::string& attendu : {std::string("Import abandonné : la base n'a pas été modifiée."),
                                       win::Cp1252ToUtf8(FormaterTexte(TraduireCle("DBaseErreurConversionDonnees"), {std::string("F_ENCN.DBF")})),
                                       std::string("Fichier F_ENCN.DBF, enregistrement 2"), std::string("champ : ELENOET")})
        EXPECT_NE(m.find(attendu), std::string::npos) << attendu << "\n" << m;
    EXPECT_EQ(messages_.size(), 1u) << Lignes(messages_);
    EXPECT_TRUE(bilan_.empty());
    EXPECT_TRUE(ouverture.empty()) << Lignes(ouverture);
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(AvecExtension(CheminBase, ".TVL"), AvecExtension(chemin, ".TVL")) << "the base that was open is open again";
    EXPECT_EQ(Lignes(Structures()), Lignes(structures));
    EXPECT_TRUE(FichiersBase() == fichiers);
}

// A new base built through the chooser starts without the closed base's automatic backups or
// archiving: the backup task emptied and stopped, the archiving settings cleared, and the new base
// saved and opened again carries none. A construction that stops gives back the base it closed with
// its own settings.
TEST_F(ImportGepNotes, AConstructionStartsWithoutTheClosedBasesBackupsAndArchiving) {
    struct RemettreTache {
        TTacheSauvegardeTavelin* t = TacheSauvegardeProgramme();
        ~RemettreTache() { DeclarerTacheSauvegarde(t); }
    } remettre;
    auto tache = std::make_unique<TTacheSauvegardeTavelin>();
    DeclarerTacheSauvegarde(tache.get());
    const std::string sauvegardes = dossierBase_.path().toStdString() + "/sauv";
    tache->Parametres = {1, 5, sauvegardes, 4, 46001.25};
    // the header is read again by every bracket: the archiving settings are written as a change of it
    ASSERT_TRUE(ChangerHorsEnregistrements(0, [] {
        Entete.Archivage.Nombre = 7;
        Entete.Archivage.Texte = "Archives";
    }));
    EnregistrementObligatoire = true;
    ASSERT_TRUE(EnregistrerBase(0));
    const std::string fermee = AvecExtension(CheminBase, ".TVL");
    const std::string nouvelle = dossierBase_.path().toStdString() + "/Construite.TVL";
    choix_ = nouvelle;
    EcransImportGep.MettreEnCorrespondanceSequences = [] { return int(vcl::mrOk); };
    auto construire = [](const std::string& dossier) {
        auto f = std::make_unique<TFicheBasesGEP1>(1);
        f->resize(1000, 620);
        f->show();
        f->SelectionnerRepertoire(dossier);
        QApplication::processEvents();
        ASSERT_TRUE(f->BoutonCharger->isEnabled());
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    };

    ASSERT_NO_FATAL_FAILURE(construire(kNotesAbime));
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(AvecExtension(CheminBase, ".TVL"), fermee);
    EXPECT_EQ(tache->Parametres.Nombre, 5);
    EXPECT_EQ(tache->Parametres.Dossier, sauvegardes);
    EXPECT_EQ(Entete.Archivage.Nombre, 7);
    EXPECT_EQ(Entete.Archivage.Texte, "Archives");

    tache->SetPeriode(1);
    tache->SetActif(true);
    ASSERT_NO_FATAL_FAILURE(construire(kNotes));
    ASSERT_TRUE(BaseChargee()) << Lignes(messages_);
    EXPECT_EQ(AvecExtension(CheminBase, ".TVL"), nouvelle);
    EXPECT_EQ(tache->Parametres.Active, 0);
    EXPECT_EQ(tache->Parametres.Nombre, 0);
    EXPECT_EQ(tache->Parametres.Dossier, "");
    EXPECT_EQ(tache->Parametres.DerniereCopie, 0);
    EXPECT_FALSE(tache->Actif());
    EXPECT_EQ(tache->Periode(), 0);
    EXPECT_EQ(Entete.Archivage.Nombre, 0);
    EXPECT_EQ(Entete.Archivage.Texte, "");
    EnregistrementObligatoire = true;
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    tache->Parametres = {1, 9, "x", 1, 1};
    Entete.Archivage.Nombre = 3;
    ASSERT_TRUE(OuvrirBase(nouvelle, false));
    EXPECT_EQ(tache->Parametres.Nombre, 0);
    EXPECT_EQ(tache->Parametres.Dossier, "");
    EXPECT_EQ(Entete.Archivage.Nombre, 0);
}

// The web publication's open days of the menus follow the open days a construction's files bring
// (Monday to Friday, where the new base had Monday to Saturday) as soon as the base is built, and
// after it is saved and opened again; a second pass then finds the tree whole: nothing created,
// nothing deleted.
TEST_F(ImportGepNotes, AConstructionsMenusPublishTheOpenDaysOfItsFiles) {
    const std::string nouvelle = dossierBase_.path().toStdString() + "/ConstruitePublication.TVL";
    choix_ = nouvelle;
    EcransImportGep.MettreEnCorrespondanceSequences = [] { return int(vcl::mrOk); };
    auto f = std::make_unique<TFicheBasesGEP1>(1);
    f->resize(1000, 620);
    f->show();
    f->SelectionnerRepertoire(kNotes);
    QApplication::processEvents();
    ASSERT_TRUE(f->BoutonCharger->isEnabled());
    QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    ASSERT_TRUE(BaseChargee()) << Lignes(messages_);
    ASSERT_EQ(AvecExtension(CheminBase, ".TVL"), nouvelle);
    web::EnsembleJoursWeb lundiAVendredi = 0;
    for (int j = 1; j <= 5; ++j) lundiAVendredi |= web::MembreJoursWeb(j);
    const auto joursDesMenus = [] {
        const uint32_t menus = OngletCatalogue(Onglet_Menus);
        return std::pair{LireJoursOption(menus, "JoursActif", 0), LireJoursOption(menus, "JoursActif", 1)};
    };
    EXPECT_EQ(joursDesMenus(), std::pair(lundiAVendredi, lundiAVendredi)) << "as built";
    EnregistrementObligatoire = true;
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(nouvelle, false));
    EXPECT_EQ(joursDesMenus(), std::pair(lundiAVendredi, lundiAVendredi)) << "opened again";
    const uint32_t noeuds = OptionsPublicationCompter();
    int changements = 0;
    essai::GardeCrochet<OperationsReseauTables> garde(ReseauTables);
    const auto signaler = ReseauTables.Signaler;
    ReseauTables.Signaler = [&](uint8_t o, int32_t i, uint32_t c) {
        ++changements;
        signaler(o, i, c);
    };
    OptionsPublicationDeclarerDefauts();
    EXPECT_EQ(OptionsPublicationCompter(), noeuds);
    EXPECT_EQ(changements, 0);
}

// An import into the open base runs the publication's pass with every table's defaults: what a
// user set in the tree stays (the pupils' report-card tab unpublished, the menus' days), and no
// node is made twice.
TEST_F(ChoixGepFenetre, AnImportKeepsThePublicationAsTheUsersSetIt) {
    ASSERT_NE(OngletEspace(kEspaceEleves, Onglet_Bulletin), 0u) << "the open base holds the tree";
    ASSERT_TRUE(PublierOngletEspace(false, kEspaceEleves, Onglet_Bulletin));
    const uint32_t menus = OngletCatalogue(Onglet_Menus);
    const web::EnsembleJoursWeb mercredi = web::MembreJoursWeb(3);
    ASSERT_TRUE(EcrireJoursOption(mercredi, menus, "JoursActif", 0));
    const uint32_t noeuds = OptionsPublicationCompter();
    auto f = Ouvrir(kAnnee, {5});
    QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    ASSERT_TRUE(messages_.empty()) << Lignes(messages_);
    EXPECT_FALSE(OngletEspacePublie(kEspaceEleves, Onglet_Bulletin));
    EXPECT_TRUE(OngletEspacePublie(kEspaceEleves, Onglet_Releve));
    EXPECT_EQ(LireJoursOption(menus, "JoursActif", 0), mercredi);
    EXPECT_EQ(OptionsPublicationCompter(), noeuds);
}

} // namespace
} // namespace tvl
