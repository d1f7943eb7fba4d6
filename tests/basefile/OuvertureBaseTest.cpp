#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <unistd.h>
#include <string>
#include <sys/mount.h>
#include <vector>

#include "ComptesEssai.h"
#include "GardesPorts.h"
#include "EnteteAncienne.h"
#include "objectdb/Traduction.h"
#include "basefile/ContenuBase.h"
#include "platform/windows/CodePages.h"
#include "basefile/EcritureBase.h"
#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EngagementEnregistrement.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "admin/parameters/Parametres.h"
#include "basefile/OuvertureBase.h"
#include "tables/structure/TvlGroupe.h"
#include "basefile/VerrouBase.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/web/TvlCategories.h"
#include "tables/CrochetsTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/TvlInformationBase.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/temps/TvlJoursFeries.h"

using namespace tvl;

namespace {

// The tests write many small files, each flushed to the disk: in memory when the machine allows,
// since what they test is the order of the steps, not the disk.
QString Modele() {
    const QString shm = "/dev/shm";
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm + "/tavelin-XXXXXX" : QDir::tempPath() + "/tavelin-XXXXXX";
}

class Base : public ::testing::Test {
public:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    QTemporaryDir dossier{Modele()};
    std::vector<std::string> messages;
    std::optional<std::string> choix;
    bool oui = true;

    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    essai::GardeCrochet<decltype(EtapeEnregistrement)> etape_{EtapeEnregistrement};
    essai::GardeCrochet<decltype(PannesFichierSimulees)> pannes_{PannesFichierSimulees};
    essai::ConnexionDonnees connexion;
    void SetUp() override {
        InitialiserOuvertureBase();
        NomConnexion = "POSTE";
        // the supervisor: a base's missing defaults are created at its opening for him only
        ASSERT_TRUE(connexion.ConnecterSansFenetre(essai::kSuperviseur));
        ASSERT_TRUE(CoquilleDonnees.EstSuperviseurConnecte());
        CoquilleDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        CoquilleDonnees.DemanderOuiNon = [this](const std::string&, const std::string&) { return oui; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) { return choix; };
    }
    void TearDown() override {
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        FermerBase();
        ReinitialiserEtatBase();
        InitialiserOuvertureBase();
    }
    bool Creer(const std::string& chemin) {
        choix = chemin;
        return EnregistrerNouvelleBaseSous(false, true);
    }
    QStringList Fichiers() const { return QDir(dossier.path()).entryList(QDir::Files, QDir::Name); }
};

// A base created, filled, saved, closed and opened again holds every record, field for field,
// in its header-only main file, its companion files and one file per table.
TEST_F(Base, CreerRemplirEnregistrerRouvrir) {
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    EXPECT_TRUE(BaseChargee());
    essai_base::Remplir(1);
    essai_base::Remplir(2);
    // every change went to its table file as it was made: nothing is left for a save to carry
    EXPECT_FALSE(BaseModifiee());
    const std::string avant = essai_base::Contenu();
    EnregistrerBase(0);
    EXPECT_FALSE(BaseModifiee());
    EXPECT_EQ(CompteurEnregistrements(), 1u);
    FermerBase();
    EXPECT_FALSE(BaseChargee());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("College.sem"))));
    const QStringList fichiers = Fichiers();
    for (const char* f : {"College.TVL", "College.USR", "College.CMP", "College.CMF", "College.ADO", "College.FCT", "College.TLG", "College.IBE"})
        EXPECT_TRUE(fichiers.contains(f)) << f;
    EXPECT_FALSE(fichiers.filter(".enr").size() + fichiers.filter(".ENREG").size());

    ASSERT_TRUE(OuvrirBase(Chemin("College.TVL"), false));
    EXPECT_EQ(essai_base::Contenu(), avant);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("College.sem"))));
    EXPECT_EQ(EntreeCourante()->NomFichier(), "College.TVL");
    EXPECT_EQ(EntreeCourante()->Repertoire(), dossier.path().toStdString());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The group chosen last in a pick list is a record of the closed base: the next base's lists start
// on every group, not on the record of that number.
TEST_F(Base, LeGroupeChoisiPartAvecSaBase) {
    // the screens' memory, as the dialogs' start wires it, left as the program had it
    essai::GardeCrochet<std::function<void()>> reinitialiser(DialoguesDonnees.ReinitialiserVieScolaire);
    essai::GardeCrochet<uint32_t> groupe(GroupeMemorise);
    DialoguesDonnees.ReinitialiserVieScolaire = EtatVieScolaireBaseOuverte;
    ASSERT_TRUE(Creer(Chemin("a.TVL")));
    for (const char* nom : {"Latin", "Grec"}) ASSERT_TRUE(GroupesCreer(nom));
    std::vector<uint32_t> selection;
    GroupesAppliquerChoixComboBox(2, selection, GroupeMemorise);
    ASSERT_EQ(selection.size(), 1u);
    ASSERT_NE(GroupeMemorise, 0u);
    FermerBase();
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    for (const char* nom : {"Allemand", "Anglais"}) ASSERT_TRUE(GroupesCreer(nom));
    std::vector<std::string> elements;
    int choisi = -1;
    GroupesRemplirComboBox(elements, choisi, true, GroupeMemorise);
    EXPECT_EQ(choisi, 0);
    GroupesInitialiserSelectionCourante(selection, GroupeMemorise);
    EXPECT_EQ(selection.size(), 2u);
}

// A base that a newer program wrote stays closed with the message that says so, left as it was.
TEST_F(Base, VersionUlterieureLaisseeTelleQuelle) {
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    FermerBase();
    QFile f(QString::fromStdString(Chemin("College.TVL")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(4); // words 0 to 2 of the main file: 9, 0, release
    f.write(QByteArray("\x02\x00", 2));
    f.seek(0);
    const QByteArray avant = f.readAll();
    f.close();
    EXPECT_FALSE(OuvrirBase(Chemin("College.TVL"), false));
    EXPECT_FALSE(BaseChargee());
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstVersionUlterieure")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
}

namespace {

QByteArray LireFichier(const std::string& chemin) {
    QFile f(QString::fromStdString(chemin));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireFichier(const std::string& chemin, const std::vector<uint8_t>& o) {
    QFile f(QString::fromStdString(chemin));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(o.data()), qint64(o.size()));
}

// The main file of a base of an older version, its ident counters all 0.
void FichierPrincipalAncien(const std::string& chemin, VersionFichier version, size_t compteurs) {
    essai_entete::Ancienne a;
    a.Version = version;
    a.Principal = true;
    a.Compteurs.assign(compteurs, 0);
    a.CompteursFichier.assign(compteurs, 0);
    EcrireFichier(chemin, essai_entete::Construire(a));
}

// The kinds of the entries of the base's history, in order.
std::vector<std::string> Historique() {
    std::vector<std::string> textes;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& r = InformationBaseCourante();
            static_cast<std::vector<std::string>*>(d)->push_back(std::to_string(r.Genre) + " " + r.Texte.Texte());
            return false;
        },
        &textes);
    return textes;
}

} // namespace

// A base kept in per-table files by a 6.x program: its holidays file holds 24-byte records. The
// opening reads them in that layout, leaves the old base's files as they were and saves the base
// under a new name in the current layouts, which the next opening reads back.
TEST_F(Base, BaseDUneVersionAnterieureLueDansSesDispositions) {
    TablesDonnees.EstAdministrateur = [] { return true; };
    FichierPrincipalAncien(Chemin("Ancienne.TVL"), {6, 0, 5, 0}, 112);
    std::vector<uint8_t> feries(24, 0xFF);
    uint8_t r[24] = {};
    EcrireU32(5, r);
    EcrireDouble(45950, r + 8);
    EcrireDouble(45956, r + 16);
    feries.insert(feries.end(), r, r + 24);
    EcrireFichier(Chemin("Ancienne.JFE"), feries);
    const QByteArray entete = LireFichier(Chemin("Ancienne.TVL"));

    choix = Chemin("Convertie.TVL");
    ASSERT_TRUE(OuvrirBase(Chemin("Ancienne.TVL"), false));
    ASSERT_EQ(UniteJoursFeries().Compter(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteJoursFeries().Table(), 0));
    EXPECT_EQ(JourFerieCourant().DateDebut, 45950);
    EXPECT_EQ(JourFerieCourant().DateFin, 45956);
    const std::string libelle = JourFerieCourant().Libelle.Texte();
    // the old base is left as it was, the open one is the converted copy
    EXPECT_EQ(LireFichier(Chemin("Ancienne.TVL")), entete);
    EXPECT_EQ(LireFichier(Chemin("Ancienne.JFE")).size(), 48);
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Convertie.TVL");
    EXPECT_FALSE(ConversionEnCours);
    EXPECT_FALSE(BaseModifiee());
    const QByteArray nouvelle = LireFichier(Chemin("Convertie.TVL"));
    ASSERT_GE(nouvelle.size(), 8);
    EXPECT_EQ(nouvelle.mid(0, 8), QByteArray("\x09\x00\x00\x00\x01\x00\x07\x00", 8));
    EXPECT_EQ(LireFichier(Chemin("Convertie.JFE")).size(), 2 * 112);
    const std::vector<std::string> historique = Historique();
    EXPECT_NE(std::find(historique.begin(), historique.end(), "3 6.0.5.0"), historique.end());
    FermerBase();

    ASSERT_TRUE(OuvrirBase(Chemin("Convertie.TVL"), false));
    EXPECT_FALSE(ConversionEnCours);
    ASSERT_EQ(UniteJoursFeries().Compter(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteJoursFeries().Table(), 0));
    EXPECT_EQ(JourFerieCourant().DateDebut, 45950);
    EXPECT_EQ(JourFerieCourant().Libelle.Texte(), libelle);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A consultation cannot convert: a base of an older version is not opened in that mode.
TEST_F(Base, BaseAnterieureRefuseeEnConsultation) {
    FichierPrincipalAncien(Chemin("Ancienne.TVL"), {8, 0, 1, 0}, 148);
    ASSERT_TRUE(connexion.ConnecterSansFenetre(essai::kConsultation));
    EXPECT_FALSE(OuvrirBase(Chemin("Ancienne.TVL"), false));
    EXPECT_FALSE(BaseChargee());
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstLectureFichier4ImpossibleAvecConsult")});
}

// A current base is never read as an older one: its files keep their layouts whether or not Shift
// asks for the repairs at the opening.
TEST_F(Base, BaseCouranteLueDansLesDispositionsCourantes) {
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    ASSERT_TRUE(CreerJourFerie(45950, 45956));
    ASSERT_TRUE(ModifierLibelleJourFerie("Toussaint"));
    EnregistrerBase(0);
    FermerBase();
    essai::GardeCrochet<std::function<bool()>> garde(ControlesDonnees.MajusculeEnfoncee);
    for (bool majuscule : {false, true}) {
        SCOPED_TRACE(majuscule);
        ControlesDonnees.MajusculeEnfoncee = [majuscule] { return majuscule; };
        ASSERT_TRUE(OuvrirBase(Chemin("College.TVL"), false));
        EXPECT_EQ(ConversionEnCours, majuscule);
        EXPECT_FALSE(FichiersTablesAnterieurs);
        ASSERT_EQ(UniteJoursFeries().Compter(), 1u);
        ASSERT_TRUE(StockageAllerAuPremier(UniteJoursFeries().Table(), 0));
        EXPECT_EQ(JourFerieCourant().Libelle.Texte(), "Toussaint");
        // the creation's entry, and no conversion
        EXPECT_EQ(Historique(), std::vector<std::string>{"0 0"});
        FermerBase();
    }
    EXPECT_EQ(LireFichier(Chemin("College.JFE")).size(), 2 * 112);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Opening a base runs the tables' checks and gives the base its own week grid, hour labels and
// school-life week: the staff lacking details get theirs.
TEST_F(Base, OuvertureVerifieLesTablesEtPrepareLaBase) {
    ASSERT_TRUE(Creer(Chemin("c.TVL")));
    // A member without details, as an older base may hold one.
    ASSERT_TRUE(CreerAgent("DURAND", "Paul"));
    ASSERT_TRUE(SupprimerInfosAgent(AgentCourant().InfosAgent));
    EnregistrerBase(0);
    FermerBase();

    FixerOrigineGrille(0.5);
    // the school-life screens' request, as the dialogs' start wires it, left as the program had it
    essai::GardeCrochet<std::function<void()>> reinitialiser(DialoguesDonnees.ReinitialiserVieScolaire);
    essai::GardeCrochet<EtatVieScolaire> vieScolaire(VieScolaire);
    DialoguesDonnees.ReinitialiserVieScolaire = EtatVieScolaireBaseOuverte;
    VieScolaire.DateDebut = VieScolaire.DateFin = -1;
    ASSERT_TRUE(OuvrirBase(Chemin("c.TVL"), false));
    ASSERT_TRUE(AgentsChercherParNom("DURAND", "Paul"));
    EXPECT_TRUE(AgentCourantAInfos());
    // the origin of this base's year, as its computation gives it
    const double origine = OrigineGrille();
    EXPECT_NE(origine, 0.5);
    CalculerDebutSemaineAnnee();
    EXPECT_EQ(OrigineGrille(), origine);
    double debut = 0, fin = 0;
    SemaineCourante(debut, fin);
    EXPECT_EQ(VieScolaire.DateDebut, debut);
    EXPECT_EQ(VieScolaire.DateFin, fin);
}

// The default records created while a base is loaded are journalled to their files, so that a
// station reading the files sees them.
TEST_F(Base, DefautsCreesAuChargementEcritsDansLesFichiers) {
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    EnregistrerBase(0);
    FermerBase();
    // the actors' file lost: the next load finds the table empty and creates its defaults again
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Chemin("b.ADO"))));
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    const uint32_t defauts = UniteParTag(".ADO")->Compter();
    ASSERT_GT(defauts, 0u);
    // closed without saving: the defaults are in the file all the same
    FermerBase();
    const qint64 taille = QFile(QString::fromStdString(Chemin("b.ADO"))).size();
    EXPECT_EQ(taille, qint64(defauts + 1) * UniteParTag(".ADO")->Description().TailleDisque);
}

// A table file of zero bytes lost its records: the open asks as for a missing file, and a No
// leaves the file as it was instead of writing the defaults over it.
TEST_F(Base, FichierDeTableVideDemandeCommeUnManquant) {
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    EnregistrerBase(0);
    FermerBase();
    ASSERT_TRUE(QFile::resize(QString::fromStdString(Chemin("b.ADO")), 0));
    int questions = 0;
    CoquilleDonnees.DemanderOuiNon = [&](const std::string&, const std::string&) { return ++questions, false; };
    EXPECT_FALSE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(BaseChargee());
    EXPECT_EQ(QFile(QString::fromStdString(Chemin("b.ADO"))).size(), 0);
}

TEST_F(Base, VerificationDuFichier) {
    auto ecrire = [&](const std::string& nom, std::vector<uint8_t> octets) {
        QFile f(QString::fromStdString(Chemin(nom)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(octets.data()), static_cast<qint64>(octets.size()));
    };
    auto entete = [](uint16_t a, uint16_t b, uint16_t c, int32_t tables) {
        std::vector<uint8_t> o(68, 0);
        o[0] = static_cast<uint8_t>(a);
        o[2] = static_cast<uint8_t>(b);
        o[4] = static_cast<uint8_t>(c);
        o[64] = static_cast<uint8_t>(tables);
        return o;
    };
    ecrire("ancien.TVL", {0xFF, 0xFF, 9, 0});
    ecrire("nul.TVL", {0, 0, 1, 2});
    ecrire("court.TVL", {9});
    ecrire("futur.TVL", entete(9, 0, 2, 0));
    ecrire("actuel.TVL", entete(9, 0, 1, 0));
    ecrire("vieux.TVL", entete(8, 5, 0, 148));
    ecrire("incomplet.TVL", entete(9, 0, 1, 149));
    int32_t manquants = -1;
    const struct {
        const char* Nom;
        int Code;
    } cas[] = {{"absent.TVL", kFichierAbsent}, {"ancien.TVL", kFormatAncien},         {"nul.TVL", kPremierMotNul},
               {"court.TVL", kPremierMotIllisible}, {"futur.TVL", kVersionUlterieure}, {"actuel.TVL", kBaseValide},
               {"vieux.TVL", kBaseValide}};
    for (const auto& c : cas) EXPECT_EQ(VerifierFichierBase(Chemin(c.Nom), true, manquants), c.Code) << c.Nom;
    // every table file but two present, each with its reserved slot
    for (const EntreeCatalogue& e : CatalogueTables())
        ecrire(std::string("incomplet") + e.Tag, std::vector<uint8_t>(UniteParTag(e.Tag)->Description().TailleDisque, 0xFF));
    QFile::remove(QString::fromStdString(Chemin("incomplet.ADO")));
    QFile::remove(QString::fromStdString(Chemin("incomplet.IBE")));
    EXPECT_EQ(VerifierFichierBase(Chemin("incomplet.TVL"), true, manquants), kFichiersTablesManquants);
    EXPECT_EQ(manquants, 2);
    // a file of zero bytes, or shorter than its slot, lost its records: damaged, counted with the missing
    ecrire("incomplet.CLA", {});
    ecrire("incomplet.ELE", {0xFF});
    EXPECT_EQ(VerifierFichierBase(Chemin("incomplet.TVL"), true, manquants), kFichiersTablesManquants);
    EXPECT_EQ(manquants, 4);
    EXPECT_EQ(VerifierFichierBase(Chemin("incomplet.TVL"), false, manquants), kBaseValide);
    // the open refuses a later version with its message, and a first word 0 silently
    EXPECT_FALSE(OuvrirBase(Chemin("futur.TVL"), false));
    EXPECT_FALSE(OuvrirBase(Chemin("nul.TVL"), false));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlConstVersionUlterieure"));
    // The missing-files question: No gives up before anything is read; Yes reads the base, the
    // tables whose files are missing made again empty.
    int questions = 0;
    CoquilleDonnees.DemanderOuiNon = [&](const std::string&, const std::string&) { return ++questions, oui; };
    oui = false;
    messages.clear();
    EXPECT_FALSE(OuvrirBase(Chemin("incomplet.TVL"), false));
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(CheminVerrou(Chemin("incomplet.TVL")))));
    oui = true;
    questions = 0;
    EXPECT_TRUE(OuvrirBase(Chemin("incomplet.TVL"), false));
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(BaseChargee());
    FermerBase();
    // the missing files were made again, and the one of zero bytes
    for (const char* tag : {".ADO", ".IBE", ".CLA"})
        EXPECT_GE(QFileInfo(QString::fromStdString(Chemin(std::string("incomplet") + tag))).size(),
                  qint64(UniteParTag(tag)->Description().TailleDisque))
            << tag;
}

// Yes to the missing-files question reads the base: the tables whose files are missing come back
// empty and their files are made again, the others keep their records, and nothing more is asked
// or said.
TEST_F(Base, OuiAuxFichiersManquantsOuvreLaBase) {
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    essai_base::Remplir(1);
    EnregistrerBase(0);
    const uint32_t taf = UniteParTag(".TAF")->Compter(), acteurs = UniteParTag(".ADO")->Compter();
    ASSERT_GT(UniteParTag(".ENV")->Compter(), 0u);
    ASSERT_GT(UniteParTag(".CDC")->Compter(), 0u);
    ASSERT_GT(taf, 0u);
    FermerBase();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Chemin("b.ENV"))));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Chemin("b.CDC"))));
    int questions = 0;
    CoquilleDonnees.DemanderOuiNon = [&](const std::string& texte, const std::string&) {
        EXPECT_NE(texte.find('2'), std::string::npos) << texte;
        return ++questions, true;
    };
    messages.clear();
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(UniteParTag(".ENV")->Compter(), 0u);
    EXPECT_EQ(UniteParTag(".CDC")->Compter(), 0u);
    EXPECT_EQ(UniteParTag(".TAF")->Compter(), taf);
    EXPECT_EQ(UniteParTag(".ADO")->Compter(), acteurs);
    FermerBase();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("b.ENV"))));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("b.CDC"))));
    // the base is whole again: opened a second time, nothing is asked
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(UniteParTag(".TAF")->Compter(), taf);
}

// A base held by another program offers consultation: No gives up, Yes opens without a lock and
// writes nothing; closing gives the modification mode back.
TEST_F(Base, BaseEnUsageEtConsultation) {
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    essai_base::Remplir(1);
    EnregistrerBase(0);
    const std::string contenu = essai_base::Contenu();
    FermerBase();
    TVerrouFichier autre;
    ASSERT_EQ(autre.Prendre(CheminVerrou(Chemin("b.TVL"))), ResultatVerrou::Pris);
    oui = false;
    EXPECT_FALSE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_FALSE(BaseChargee());
    oui = true;
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_EQ(ModeAcces, kAccesConsultation);
    EXPECT_TRUE(TMultiFichier::EstConsulte(&FichiersTVL, 0));
    EXPECT_EQ(essai_base::Contenu(), contenu);
    CreerFonction("Pas enregistr\xE9", true);
    EXPECT_FALSE(BaseModifiee());
    EXPECT_FALSE(EnregistrementPossible());
    // nor a setting of the base, not even in this station's memory: each refused with the message
    const std::string annee = AnneeScolaire();
    const std::vector<uint8_t> logo = Entete.Logo;
    messages.clear();
    EXPECT_FALSE(parametres::ModifierAnneeScolaire("2099-2100"));
    EXPECT_FALSE(ModifierLogoEtablissement({1, 2, 3}));
    EXPECT_EQ(AnneeScolaire(), annee);
    EXPECT_EQ(Entete.Logo, logo);
    EXPECT_FALSE(BaseModifiee());
    ASSERT_EQ(messages.size(), 2u);
    for (const std::string& m : messages) EXPECT_EQ(m, TraduireCle("netmodifConsChoisie"));
    messages.clear();
    EnregistrerBase(0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlFichierEnregistrementEnConsultation"));
    EXPECT_TRUE(DemanderEnregistrementModifications());
    FermerBase();
    EXPECT_EQ(ModeAcces, kAccesModification);
    autre.Liberer();
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_EQ(essai_base::Contenu(), contenu);
}

// Save-as moves the open base to its new path with its lock; a refused target leaves the base
// where it was, locked.
TEST_F(Base, EnregistrerSous) {
    ASSERT_TRUE(Creer(Chemin("a.TVL")));
    essai_base::Remplir(1);
    EnregistrerBase(0);
    TVerrouFichier essai;
    // refused: No to the overwrite question of an existing base
    choix = Chemin("a.TVL");
    oui = false;
    EXPECT_FALSE(EnregistrerBaseSous({}));
    EXPECT_EQ(essai.Prendre(CheminVerrou(Chemin("a.TVL"))), ResultatVerrou::EnUsage);
    // refused: a target held by another program
    TVerrouFichier autre;
    ASSERT_EQ(autre.Prendre(CheminVerrou(Chemin("c.TVL"))), ResultatVerrou::Pris);
    choix = Chemin("c.TVL");
    EXPECT_FALSE(EnregistrerBaseSous({}));
    EXPECT_EQ(essai.Prendre(CheminVerrou(Chemin("a.TVL"))), ResultatVerrou::EnUsage);
    autre.Liberer();
    oui = true;
    essai_base::Remplir(2);
    const std::string contenu = essai_base::Contenu();
    choix = Chemin("b");
    ASSERT_TRUE(EnregistrerBaseSous({}));
    EXPECT_EQ(EntreeCourante()->NomFichier(), "b.TVL");
    EXPECT_EQ(essai.Prendre(CheminVerrou(Chemin("a.TVL"))), ResultatVerrou::Pris);
    essai.Liberer();
    EXPECT_EQ(essai.Prendre(CheminVerrou(Chemin("b.TVL"))), ResultatVerrou::EnUsage);
    EXPECT_TRUE(Fichiers().filter("b_ancien").isEmpty());
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_EQ(essai_base::Contenu(), contenu);
}

// Save-as takes the stored copies of the attached documents to the folder beside the new base,
// where the reopened base looks for them, and leaves the old base its own. A copy that cannot be
// made is said, with the file; a base without documents copies nothing and says nothing.
TEST_F(Base, EnregistrerSousEmporteLesDocumentsJoints) {
    auto ecrire = [](const std::string& chemin, const QByteArray& octets) {
        const QString c = QString::fromStdString(chemin);
        QDir().mkpath(QFileInfo(c).path());
        QFile f(c);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    };
    auto lire = [](const std::string& chemin) {
        QFile f(QString::fromStdString(win::NativePath(chemin)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("absent");
    };
    const QByteArray cours("%PDF\0\x01\xff\r\n", 9);
    ASSERT_TRUE(Creer(Chemin("a.TVL")));
    EnregistrerBase(0);
    ASSERT_TRUE(ecrire(Chemin("a.DocJoint/12/Cours.pdf"), cours));
    ASSERT_TRUE(ecrire(Chemin("a.DocJoint/15/Plan~1A2B3C4D.odt"), "plan"));
    messages.clear();
    choix = Chemin("ailleurs/b.TVL");
    ASSERT_TRUE(EnregistrerBaseSous({}));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(lire(Chemin("ailleurs/b.DocJoint/12/Cours.pdf")), cours);
    EXPECT_EQ(lire(Chemin("ailleurs/b.DocJoint/15/Plan~1A2B3C4D.odt")), "plan");
    EXPECT_EQ(lire(Chemin("a.DocJoint/12/Cours.pdf")), cours);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("ailleurs/b.TVL"), false));
    EXPECT_EQ(lire(RepertoireDocumentsJointsBaseCourante(12) + "Cours.pdf"), cours);
    EXPECT_EQ(lire(RepertoireDocumentsJointsBaseCourante(15) + "Plan~1A2B3C4D.odt"), "plan");

    // the new base's folder cannot be made: the base is saved, the documents said not copied
    ASSERT_TRUE(ecrire(Chemin("c.DocJoint"), "un fichier a sa place"));
    choix = Chemin("c.TVL");
    messages.clear();
    EXPECT_TRUE(EnregistrerBaseSous({}));
    EXPECT_EQ(EntreeCourante()->NomFichier(), "c.TVL");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(TraduireCle("TvlFichierDocumentsJointsNonCopies"), 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("c.DocJoint/1"), std::string::npos) << messages[0];
    EXPECT_EQ(lire(Chemin("ailleurs/b.DocJoint/12/Cours.pdf")), cours);

    // no documents: nothing made, nothing said
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Chemin("c.DocJoint"))));
    choix = Chemin("d.TVL");
    messages.clear();
    ASSERT_TRUE(EnregistrerBaseSous({}));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Chemin("d.DocJoint"))));
}

// Save-as takes the news categories' images to the folder beside the new base, where the reopened
// base reads them, and leaves the old base its own; one that cannot be copied is said.
TEST_F(Base, EnregistrerSousEmporteLesImagesDesCategories) {
    auto ecrire = [](const std::string& chemin, const QByteArray& octets) {
        const QString c = QString::fromStdString(chemin);
        QDir().mkpath(QFileInfo(c).path());
        QFile f(c);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    };
    QImage vert(8, 8, QImage::Format_RGB32);
    vert.fill(Qt::green);
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    ASSERT_TRUE(vert.save(&tampon, "JPEG"));
    ASSERT_TRUE(Creer(Chemin("a.TVL")));
    EnregistrerBase(0);
    ASSERT_TRUE(ecrire(Chemin("a.CategoriesActualites/1.jpg"), jpeg));
    messages.clear();
    choix = Chemin("ailleurs/b.TVL");
    ASSERT_TRUE(EnregistrerBaseSous({}));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Chemin("ailleurs/b.CategoriesActualites/1.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Chemin("a.CategoriesActualites/1.jpg"))));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("ailleurs/b.TVL"), false));
    FluxBaseMemoire flux;
    LireToutesImagesCategories(flux);
    bool trouvee = false;
    for (const ImageCategorie& i : ImagesCategoriesDuFlux(flux.Octets())) trouvee = trouvee || (i.Ident == 1 && i.Image.size() == QSize(8, 8));
    EXPECT_TRUE(trouvee) << "the reopened copy reads the image beside it";

    // the new base's folder cannot be made: the base is saved, the images said not copied
    ASSERT_TRUE(ecrire(Chemin("c.CategoriesActualites"), "un fichier a sa place"));
    choix = Chemin("c.TVL");
    messages.clear();
    EXPECT_TRUE(EnregistrerBaseSous({}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlFichierImagesCategoriesNonCopiees"));
}

// A save keeps the previous version of every file in the folder of previous versions beside the
// base: nothing "_ancien" among the bases, and the copies there open as a whole base.
TEST_F(Base, VersionsPrecedentesDansLeurDossier) {
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    essai_base::Remplir(1);
    EnregistrerBase(0);
    essai_base::Remplir(2);
    EnregistrerBase(0);
    EXPECT_TRUE(Fichiers().filter("_ancien").isEmpty()) << Fichiers().join(" ").toStdString();
    const QDir anciens(dossier.path() + "/Versions précédentes");
    const QStringList copies = anciens.entryList(QDir::Files);
    EXPECT_TRUE(copies.contains("b_ancien.TVL"));
    EXPECT_TRUE(copies.contains("b_ancien.USR"));
    EXPECT_GT(copies.size(), 100) << "every table file";
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("Versions pr\xE9" "c\xE9" "dentes/b_ancien.TVL"), false));
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "b_ancien.TVL");
    // at least what the save before held: the three functions of each of its fills
    const uint32_t fonctions = UniteParTag(".FCT")->Compter();
    EXPECT_GE(fonctions, 9u);
}

// A new base left unnamed lives in memory; its first save asks for a name.
TEST_F(Base, BaseVidePuisPremierEnregistrement) {
    CreerBaseVide();
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Sans_Nom");
    EXPECT_TRUE(BaseModifiee());
    essai_base::Remplir(1);
    const std::string contenu = essai_base::Contenu();
    EXPECT_TRUE(Fichiers().isEmpty());
    choix = std::nullopt;
    EnregistrerBase(0);
    EXPECT_TRUE(BaseModifiee());
    choix = Chemin("Nouvelle.TVL");
    EnregistrerBase(0);
    EXPECT_FALSE(BaseModifiee());
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("Nouvelle.TVL"), false));
    EXPECT_EQ(essai_base::Contenu(), contenu);
}

// A copy over an existing copy replaces it whole; a copy to a new path leaves no "_ancien" file.
TEST_F(Base, Copies) {
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    essai_base::Remplir(1);
    EnregistrerBase(0);
    ASSERT_TRUE(CopierBaseSous(Chemin("copie.TVL"), false, false));
    essai_base::Remplir(2);
    const std::string contenu = essai_base::Contenu();
    ASSERT_TRUE(CopierBaseSous(Chemin("copie.TVL"), false, false));
    EXPECT_TRUE(Fichiers().filter("copie_ancien").isEmpty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("copie.sem"))));
    // the open base is still the current one, with its lock
    EXPECT_EQ(EntreeCourante()->NomFichier(), "b.TVL");
    TVerrouFichier essai;
    EXPECT_EQ(essai.Prendre(CheminVerrou(Chemin("b.TVL"))), ResultatVerrou::EnUsage);
    CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("copie.TVL"), false));
    EXPECT_EQ(essai_base::Contenu(), contenu);
}

// A school names its folders in French: a base created, saved, copied, backed up and opened
// again in "Année 2025-2026/Collège Jean-Jaurès". The program holds 1252 names; on disk every name
// is UTF-8, never a raw 1252 byte. A name that 1252 cannot hold is refused with a message.
TEST_F(Base, DossiersEtNomsAccentues) {
    const std::string dossier1252 = Chemin("Ann\xE9" "e 2025-2026/Coll\xE8" "ge Jean-Jaur\xE8" "s");
    ASSERT_TRUE(QDir().mkpath(win::ToQString(dossier1252)));
    const std::string base = dossier1252 + "/Bas\xE9.TVL";
    ASSERT_TRUE(Creer(base));
    essai_base::Remplir(1);
    EnregistrerBase(0);
    EXPECT_FALSE(BaseModifiee());
    ASSERT_TRUE(CopierBaseSous(dossier1252 + "/Copie r\xE9" "cente.TVL", false, false));
    ASSERT_TRUE(EnregistrerCopieSav("Sauvegarde", false));
    const std::string contenu = essai_base::Contenu();
    FermerBase();
    const QString dossierNatif = QString::fromUtf8(win::NativePath(dossier1252).c_str());
    const QStringList fichiers = QDir(dossierNatif).entryList(QDir::Files);
    EXPECT_TRUE(fichiers.contains(QString::fromUtf8("Basé.TVL"))) << fichiers.join(' ').toStdString();
    EXPECT_TRUE(fichiers.contains(QString::fromUtf8("Basé.ADO")));
    EXPECT_TRUE(fichiers.contains(QString::fromUtf8("Copie récente.TVL")));
    EXPECT_FALSE(fichiers.filter(QString::fromUtf8("Basé"), Qt::CaseInsensitive).filter(".sav", Qt::CaseInsensitive).isEmpty());
    // every name is valid UTF-8 of a name the program can hold
    for (const QString& f : fichiers) EXPECT_TRUE(win::ProgramPath(f.toUtf8().toStdString())) << f.toStdString();
    ASSERT_TRUE(OuvrirBase(base, false));
    EXPECT_EQ(essai_base::Contenu(), contenu);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(dossier1252 + "/Copie r\xE9" "cente.TVL", false));
    EXPECT_EQ(essai_base::Contenu(), contenu);
    FermerBase();
    EXPECT_TRUE(messages.empty()) << messages.front();
    // the command line in the system's form: an accented name opens, a Polish one is refused
    std::vector<std::string> ouvertes;
    const auto ouvrir = OuvertureChargement.OuvrirBase;
    OuvertureChargement.OuvrirBase = [&](const std::string& c) { ouvertes.push_back(c); };
    OuvrirBaseLigneDeCommande(true, {win::NativePath(base)});
    OuvrirBaseLigneDeCommande(true, {"/tmp/Szko\xC5\x82" "a.TVL"});
    OuvertureChargement.OuvrirBase = ouvrir;
    ASSERT_EQ(ouvertes.size(), 1u);
    EXPECT_EQ(ouvertes[0], base);
}

// A read-only target is refused and the open base keeps its lock.
TEST_F(Base, CibleEnLectureSeuleRefusee) {
    ASSERT_TRUE(Creer(Chemin("a.TVL")));
    EnregistrerBase(0);
    ASSERT_TRUE(CopierBaseSous(Chemin("ro.TVL"), false, false));
    const std::string ro = Chemin("ro.TVL");
    PannesFichierSimulees = [ro](const char* op, const std::string& chemin) {
        return std::string(op) == "acces" && chemin == ro ? EROFS : 0;
    };
    choix = ro;
    messages.clear();
    EXPECT_FALSE(EnregistrerBaseSous({}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlFichierLectureSeule")), std::string::npos);
    EXPECT_EQ(EntreeCourante()->NomFichier(), "a.TVL");
    TVerrouFichier essai;
    EXPECT_EQ(essai.Prendre(CheminVerrou(Chemin("a.TVL"))), ResultatVerrou::EnUsage);
    EXPECT_EQ(essai.Prendre(CheminVerrou(ro)), ResultatVerrou::Pris);
}

// Every sixth save also writes the ".sav" copy, the count of saves going on across a restart.
TEST_F(Base, CopieSavAuSixiemeEnregistrement) {
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    for (int i = 0; i < 4; ++i) EnregistrerBase(0);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    EnregistrerBase(0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("b.sav"))));
    EnregistrerBase(0);
    EXPECT_EQ(CompteurEnregistrements(), 6u);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("b.sav"))));
}

// Closing with unsaved changes: Cancel keeps the base open, Yes saves.
TEST_F(Base, QuestionALaFermeture) {
    ASSERT_TRUE(Creer(Chemin("b.TVL")));
    EnregistrerBase(0);
    // a change its table file already holds asks nothing; one held in memory only asks
    CreerFonction("Ecrite", true);
    EXPECT_FALSE(BaseModifiee());
    ModeFichiersParTable = false;
    CreerFonction("Nouvelle", true);
    ModeFichiersParTable = true;
    CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Annuler; };
    EXPECT_FALSE(FermerBaseApresConfirmation());
    EXPECT_TRUE(BaseChargee());
    CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Oui; };
    EXPECT_TRUE(FermerBaseApresConfirmation());
    EXPECT_FALSE(BaseChargee());
    EXPECT_EQ(CompteurEnregistrements(), 2u);
}

TEST(NomAffichage, FichierDeNotes) {
    EXPECT_EQ(NomAffichageBase("Dupont - College - 03.dvr"), "Dupont - College.dvr");
    EXPECT_EQ(NomAffichageBase("Dupont.dvr"), "Dupont.dvr");
    EXPECT_EQ(NomAffichageBase(" - x.dvr"), " - x.dvr");
    EXPECT_EQ(NomAffichageBase("Dupont - College - 03.TVL"), "Dupont - College - 03.TVL");
}

// ---------------------------------------------------------------- crashes

std::string Station(const QStringList& arguments, int* code = nullptr) {
    QProcess p;
    p.start(TVL_STATION_BASE, arguments);
    p.waitForFinished(60000);
    if (code) *code = p.exitStatus() == QProcess::CrashExit ? -1 : p.exitCode();
    return p.readAllStandardOutput().toStdString();
}

QString LireLigne(QProcess& p) {
    while (!p.canReadLine())
        if (!p.waitForReadyRead(60000)) return {};
    return QString::fromUtf8(p.readLine()).trimmed();
}

// Every file of the folder and a checksum of its bytes.
std::map<QString, QByteArray> Empreintes(const QString& dossier) {
    std::map<QString, QByteArray> e;
    for (const QString& f : QDir(dossier).entryList(QDir::Files)) {
        QFile q(dossier + "/" + f);
        q.open(QIODevice::ReadOnly);
        e[f] = QCryptographicHash::hash(q.readAll(), QCryptographicHash::Md5);
    }
    return e;
}

// Two programs on one machine, neither given a station name: one holds the base, the other opens
// it in consultation. The consultation writes no byte of any file of the base, is registered
// nowhere, and its save is refused and not reported as done; the holder then changes and saves
// the base and is never told it was removed from its users.
TEST(Consultation, DeuxProgrammesReels) {
    QTemporaryDir d(Modele());
    const QString base = d.path() + "/Lycee.TVL";
    int code = 0;
    Station({"creer", base}, &code);
    ASSERT_EQ(code, 0);
    QProcess tenant;
    tenant.start(TVL_STATION_BASE, {"tenir", base});
    ASSERT_EQ(LireLigne(tenant), "pret") << tenant.readAllStandardError().toStdString();
    const auto avant = Empreintes(d.path());

    QProcess consultant;
    consultant.start(TVL_STATION_BASE, {"consulter", base});
    ASSERT_TRUE(consultant.waitForFinished(60000));
    const std::string erreurs = consultant.readAllStandardError().toStdString();
    EXPECT_EQ(consultant.exitCode(), 0) << erreurs;
    // the refusal, translated or not
    EXPECT_TRUE(erreurs.find("TvlFichierEnregistrementEnConsultation") != std::string::npos ||
                erreurs.find("ouverte en consultation") != std::string::npos)
        << erreurs;
    EXPECT_EQ(Empreintes(d.path()), avant);

    // the holder's changes go to the table files as they are made: nothing is left in memory only
    tenant.write("remplir 4\nsauver\nfin\n");
    EXPECT_EQ(LireLigne(tenant), "ok");
    EXPECT_EQ(LireLigne(tenant), "ok");
    ASSERT_TRUE(tenant.waitForFinished(60000));
    EXPECT_EQ(tenant.exitCode(), 0);
    const std::string erreursTenant = tenant.readAllStandardError().toStdString();
    EXPECT_EQ(erreursTenant.find("netbasesLa"), std::string::npos) << erreursTenant;
    EXPECT_EQ(erreursTenant.find("retir"), std::string::npos) << erreursTenant;
    EXPECT_NE(Empreintes(d.path()), avant);
}

// The program holding the base cannot write its journal and is forced into consultation: its
// memory no longer matches the files. Its save is then refused with a message and reported as not
// done; the records it is then asked to create are refused with the consultation message, and a
// base parameter changed in a bracket is not written back with the header. No byte of the base's
// files changes while it holds the base, nor of its data files when it leaves; another program
// then reads the base as it was.
TEST(Consultation, ForceeNEcritPlusRienEtRefuseLesChangements) {
    QTemporaryDir d(Modele());
    const QString base = d.path() + "/Lycee.TVL";
    int code = 0;
    Station({"creer", base}, &code);
    ASSERT_EQ(code, 0);
    const std::string contenu = Station({"lire", base});
    const std::string annee = Station({"annee", base});
    ASSERT_NE(annee, "2099-2100\n");
    QProcess a;
    a.start(TVL_STATION_BASE, {"tenir", base});
    ASSERT_EQ(LireLigne(a), "pret") << a.readAllStandardError().toStdString();
    a.write("panne\nremplir 5\nreparer\n");
    for (int i = 0; i < 3; ++i) LireLigne(a);
    const auto fichiers = Empreintes(d.path());

    a.write("sauver\n");
    EXPECT_EQ(LireLigne(a), "modifiee");
    a.write("remplir 2\nannee 2099-2100\n");
    LireLigne(a);
    LireLigne(a);
    EXPECT_EQ(Empreintes(d.path()), fichiers);
    a.write("fin\n");
    ASSERT_TRUE(a.waitForFinished(60000));
    // the messages, translated (in the program's 8-bit encoding) or not: the consultation when it
    // was forced and again when the creations were refused, the save refused
    const std::string erreurs = a.readAllStandardError().toStdString();
    auto compter = [&](const std::string& t) {
        size_t n = 0;
        for (size_t p = erreurs.find(t); p != std::string::npos; p = erreurs.find(t, p + 1)) ++n;
        return n;
    };
    EXPECT_GE(compter("netmodifCons") + compter("reste en consultation"), 2u) << erreurs;
    EXPECT_TRUE(erreurs.find("TvlFichierEnregistrementEnConsultation") != std::string::npos ||
                erreurs.find("elle ne peut pas") != std::string::npos)
        << erreurs;
    // leaving, the station takes itself out of the users' companion files and lets go of its lock
    auto donnees = [](std::map<QString, QByteArray> e) {
        std::erase_if(e, [](const auto& f) {
            return f.first.endsWith(".USR") || f.first.endsWith(".CMP") || f.first.endsWith(".CMF") || f.first.endsWith(".PST") ||
                   f.first.endsWith(".sem");
        });
        return e;
    };
    EXPECT_EQ(donnees(Empreintes(d.path())), donnees(fichiers));
    EXPECT_EQ(Station({"lire", base}), contenu);
    EXPECT_EQ(Station({"annee", base}), annee);
}

// With no name set, a station's name is its own: nine characters, the last five the process number.
TEST(Consultation, NomDeStationParDefautUniqueParProgramme) {
    const std::string nom = NomConnexionParDefaut();
    ASSERT_EQ(nom.size(), 9u);
    EXPECT_EQ(nom, NomConnexionParDefaut());
    EXPECT_EQ(std::stoll(nom.substr(4), nullptr, 36), static_cast<long long>(::getpid()));
}

// A program killed after each step of a save (the provisional files, the marker, the renames,
// the end) leaves a base that opens as exactly the old or the new one; the same for a copy
// written over an earlier copy.
TEST(Crash, ChaqueEtapeDUnEnregistrement) {
    QTemporaryDir d(Modele());
    const QString base = d.path() + "/Lycee.TVL";
    const QString modele = d.path() + "/modele";
    int code = 0;
    Station({"creer", base}, &code);
    ASSERT_EQ(code, 0);
    const std::string ancien = Station({"lire", base}, &code);
    ASSERT_EQ(code, 0);
    ASSERT_FALSE(ancien.empty());
    // the new content: the same save, not interrupted, on a copy of the folder
    QDir().mkpath(modele);
    for (const QString& f : QDir(d.path()).entryList(QDir::Files)) QFile::copy(d.path() + "/" + f, modele + "/" + f);
    Station({"sauver", modele + "/Lycee.TVL", "aucune", "1"}, &code);
    ASSERT_EQ(code, 0);
    const std::string nouveau = Station({"lire", modele + "/Lycee.TVL"});
    ASSERT_NE(nouveau, ancien);
    const struct {
        const char* Etape;
        int Passage;
        bool Nouveau;
        bool Copie; // the copy is tried at this step too
    } arrets[] = {{"provisoire", 1, false, false}, {"provisoire", 60, false, true}, {"provisoires", 1, false, false},
                  {"marque", 1, true, true},       {"renomme", 1, true, false},     {"renomme", 75, true, true},
                  {"renomme", 148, true, false},   {"fin", 1, true, true}};
    for (const auto& a : arrets) {
        SCOPED_TRACE(std::string(a.Etape) + " " + std::to_string(a.Passage));
        const QString essai = d.path() + "/essai" + QString::number(a.Passage) + a.Etape;
        QDir().mkpath(essai);
        for (const QString& f : QDir(modele).entryList(QDir::Files)) QFile::remove(essai + "/" + f);
        for (const QString& f : QDir(d.path()).entryList(QDir::Files)) QFile::copy(d.path() + "/" + f, essai + "/" + f);
        Station({"sauver", essai + "/Lycee.TVL", a.Etape, QString::number(a.Passage)}, &code);
        EXPECT_EQ(code, -1); // killed
        const std::string lu = Station({"lire", essai + "/Lycee.TVL"}, &code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(lu, a.Nouveau ? nouveau : ancien);
        const QStringList reste = QDir(essai).entryList(QDir::Files);
        EXPECT_TRUE(reste.filter(".enr").isEmpty() && reste.filter(".ENREG").isEmpty()) << reste.join(' ').toStdString();
        if (!a.Copie) continue;
        // the same step of a copy written over the previous copy; the new copy is what the same
        // copy gives, not interrupted, from a duplicate of the folder
        const QString copie = essai + "/Copie.TVL";
        Station({"copier", essai + "/Lycee.TVL", copie, "aucune", "1"}, &code);
        ASSERT_EQ(code, 0);
        const std::string copieAvant = Station({"lire", copie});
        const QString double_ = essai + "-double";
        QDir().mkpath(double_);
        for (const QString& f : QDir(essai).entryList(QDir::Files)) QFile::copy(essai + "/" + f, double_ + "/" + f);
        Station({"copier", double_ + "/Lycee.TVL", double_ + "/Copie.TVL", "aucune", "1"}, &code);
        const std::string copieNouvelle = Station({"lire", double_ + "/Copie.TVL"});
        ASSERT_NE(copieNouvelle, copieAvant);
        Station({"copier", essai + "/Lycee.TVL", copie, a.Etape, QString::number(a.Passage)}, &code);
        EXPECT_EQ(code, -1);
        const std::string copieApres = Station({"lire", copie}, &code);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(copieApres == (a.Nouveau ? copieNouvelle : copieAvant));
    }
}

// On a full disk the save fails, says so and keeps the last saved base whole. `remplir` takes the
// room away once the changes are made, before the save.
void VerifierDisquePlein(Base& t, const std::string& cible, const std::function<void()>& remplir) {
    ASSERT_TRUE(t.Creer(cible + "/b.TVL"));
    essai_base::Remplir(1);
    EnregistrerBase(0);
    ASSERT_FALSE(BaseModifiee());
    const std::string sauve = essai_base::Contenu();
    TUniteTable& u = *UniteParTag(".CDC");
    std::vector<uint8_t> r(u.Description().TailleMemoire, 0x41);
    ModeFichiersParTable = false; // changes kept in memory only: the save must carry them
    for (int i = 0; i < 2000; ++i) u.Creer(r.data(), u.Commande(1, 0));
    ModeFichiersParTable = true;
    // the room goes just before the save: a write failing while the user works would have forced
    // the base into consultation, where saving is refused
    {
        essai::GardeCrochet panne{PannesFichierSimulees};
        remplir();
        t.messages.clear();
        EnregistrerBase(0);
        EXPECT_TRUE(BaseModifiee());
        ASSERT_FALSE(t.messages.empty());
        EXPECT_EQ(t.messages.back(), TraduireCle("TvlFichierEnregistrementEchoue"));
        const QStringList reste = QDir(QString::fromStdString(cible)).entryList(QDir::Files);
        EXPECT_TRUE(reste.filter(".enr").isEmpty()) << reste.join(' ').toStdString();
    }
    CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
    FermerBase();
    ASSERT_TRUE(OuvrirBase(cible + "/b.TVL", false));
    EXPECT_EQ(essai_base::Contenu(), sauve);
    FermerBase();
}

// The disk fills up under the save: every write fails as a full disk does.
TEST_F(Base, DisquePlein) {
    const std::string cible = dossier.path().toStdString();
    VerifierDisquePlein(*this, cible, [] {
        PannesFichierSimulees = [](const char* op, const std::string&) { return std::strcmp(op, "ecrire") == 0 ? ENOSPC : 0; };
    });
}

// The same on a real small file system, where one can be mounted.
TEST_F(Base, DisquePleinSurUnPetitSystemeDeFichiers) {
    QTemporaryDir point;
    const std::string cible = point.path().toStdString();
    if (::mount("tavelin-essai", cible.c_str(), "tmpfs", 0, "size=8m") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here (mount refused)";
    struct Demonter {
        std::string c;
        ~Demonter() { ::umount2(c.c_str(), MNT_DETACH); }
    } demonter{cible};
    VerifierDisquePlein(*this, cible, [&] {
        // fills the disk, then leaves far less room than the tables will need
        QFile remplissage(QString::fromStdString(cible + "/remplissage"));
        ASSERT_TRUE(remplissage.open(QIODevice::WriteOnly));
        const QByteArray bloc(4096, 'x');
        while (remplissage.write(bloc) == bloc.size()) {
        }
        remplissage.close();
        QFile::resize(remplissage.fileName(), remplissage.size() - 200 * 1024);
    });
}

} // namespace

// A whole-base file opens beside the main base under number 1, active, with the same records,
// and the main base keeps its path, its lock and its tables; a base in per-table files is refused
// (its reading would take the main base's connection), and so is a fifth base.
TEST_F(Base, AutreBaseOuverteACote) {
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    essai_base::Remplir(1);
    const std::string contenu = essai_base::Contenu(".IBA");
    ASSERT_TRUE(EnregistrerFichierBase(Chemin("Copie.sav"), false));
    const std::string verrou = VerrouBase.Chemin();
    ASSERT_FALSE(verrou.empty());

    ASSERT_TRUE(OuvrirAutreBase(Chemin("Copie.sav")));
    EXPECT_EQ(NumeroBaseCourante, 0);
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 2u);
    EXPECT_TRUE(TMultiFichier::EstCharge(&FichiersTVL, 1));
    EXPECT_TRUE(TMultiFichier::EstActive(&FichiersTVL, 1));
    EXPECT_FALSE(TMultiFichier::EstActive(&FichiersTVL, 0));
    EXPECT_EQ(TMultiFichier::DonnerNomFichier(&FichiersTVL, 1), "Copie.sav");
    EXPECT_EQ(TMultiFichier::DonnerRepertoire(&FichiersTVL, 1), dossier.path().toStdString());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "College.TVL");
    EXPECT_EQ(VerrouBase.Chemin(), verrou);
    EXPECT_EQ(essai_base::Contenu(".IBA"), contenu);
    EmpilerBaseCourante();
    NumeroBaseCourante = 1;
    EXPECT_EQ(essai_base::Contenu(".IBA"), contenu);
    DepilerBaseCourante();

    messages.clear();
    EXPECT_FALSE(OuvrirAutreBase(Chemin("College.TVL")));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMultiBasesFichierUniqueSeulement")});
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 2u);
    // a damaged whole-base file leaves no entry behind
    QFile abime(QString::fromStdString(Chemin("Abimee.sav")));
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    abime.write(QByteArray("\xFF\xFF\x09\x00", 4));
    abime.close();
    EXPECT_FALSE(OuvrirAutreBase(Chemin("Abimee.sav")));
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 2u);
    EXPECT_EQ(NumeroBaseCourante, 0);

    ASSERT_TRUE(OuvrirAutreBase(Chemin("Copie.sav")));
    ASSERT_TRUE(OuvrirAutreBase(Chemin("Copie.sav")));
    EXPECT_FALSE(OuvrirAutreBase(Chemin("Copie.sav")));
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 4u);

    // Closing the second of three keeps the numbers of the others, which are those of their
    // tables; the next base takes the freed number; the entries closed at the end go. The main
    // base is not closed this way.
    EXPECT_FALSE(FermerAutreBase(0));
    ASSERT_TRUE(FermerAutreBase(2));
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 4u);
    EXPECT_FALSE(TMultiFichier::EstCharge(&FichiersTVL, 2));
    EXPECT_EQ(FichiersTVL.NombreActives(), 2u);
    EXPECT_EQ(TMultiFichier::DonnerNomFichier(&FichiersTVL, 3), "Copie.sav");
    EmpilerBaseCourante();
    NumeroBaseCourante = 3;
    EXPECT_EQ(essai_base::Contenu(".IBA"), contenu);
    DepilerBaseCourante();
    ASSERT_TRUE(OuvrirAutreBase(Chemin("Copie.sav")));
    EXPECT_TRUE(TMultiFichier::EstCharge(&FichiersTVL, 2));
    ASSERT_TRUE(FermerAutreBase(3));
    ASSERT_TRUE(FermerAutreBase(2));
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 2u);
    EXPECT_TRUE(BaseChargee());
    ASSERT_TRUE(OuvrirAutreBase(Chemin("Copie.sav")));
    ASSERT_TRUE(OuvrirAutreBase(Chemin("Copie.sav")));
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 4u);

    EnregistrerBase(0);
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(essai_base::Contenu(".IBA"), contenu);
    // the bases beside the main one are closed with it: nothing is left in the list
    FermerBase();
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 0u);
    EXPECT_EQ(FichiersTVL.NombreActives(), 0u);
    ASSERT_TRUE(OuvrirBase(Chemin("College.TVL"), false));
    EXPECT_EQ(TMultiFichier::NombreBases(&FichiersTVL), 1u);
    EXPECT_EQ(EntreeCourante()->NomFichier(), "College.TVL");
}
