#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "GardesPorts.h"
#include "basefile/ContenuBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/SauvegardesBase.h"
#include "basefile/VerrouBase.h"
#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"

using namespace tvl;

namespace {

class Sauvegardes : public ::testing::Test {
public:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    // The task's clock, moved by hand.
    double maintenant = 46000.5;
    std::unique_ptr<TTacheSauvegardeTavelin> tache;
    std::unique_ptr<TSauvegardeBase> cible;

    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    void SetUp() override {
        InitialiserOuvertureBase();
        CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        NomConnexion = "POSTE";
        CodeUtilisateurCourant = "ENS";
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        tache = std::make_unique<TTacheSauvegardeTavelin>();
        tache->Horloge = [this] { return TDateTime(maintenant); };
        tache->ReprogrammerParDefaut();
        cible = std::make_unique<TSauvegardeBase>(*tache);
        tache->AjouterCible(cible.get());
        tache->SignalerErreur = [this](TErreur& e) { messages.push_back(TexteErreur(e)); };
    }
    void TearDown() override {
        FermerBase();
        DeclarerTacheSauvegarde(nullptr);
        ReinitialiserEtatBase();
        InitialiserOuvertureBase();
    }
    bool Creer(const std::string& chemin) {
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        return EnregistrerNouvelleBaseSous(false, true);
    }
    // One scheduled run, as the timers drive it: due, then the first try ten seconds later.
    void Lancer() {
        tache->SetPeriode(1.0 / 24);
        tache->SetDebut(maintenant);
        tache->SetActif(true);
        ASSERT_TRUE(tache->Verifier());
        maintenant += 11.0 / 86400;
        tache->Essayer();
        tache->SetActif(false);
    }
    QStringList Copies(const QString& sous) const {
        return QDir(dossier.path() + "/" + sous).entryList({"*_SAUV*.TVL"}, QDir::Files, QDir::Name);
    }
};

// The content without the base's history, whose entries carry the time of each reading.
std::string SansHistorique(const std::string& contenu) {
    const auto debut = contenu.find(".IBA ");
    if (debut == std::string::npos) return contenu;
    return contenu.substr(0, debut) + contenu.substr(contenu.find("\n.", debut + 1));
}

QByteArray Empreinte(const QString& dossier) {
    QCryptographicHash h(QCryptographicHash::Md5);
    for (const QString& f : QDir(dossier).entryList(QDir::Files, QDir::Name)) {
        QFile q(dossier + "/" + f);
        q.open(QIODevice::ReadOnly);
        h.addData(f.toUtf8());
        h.addData(q.readAll());
    }
    return h.result();
}

} // namespace

TEST(NomCopie, NumeroAvantLExtension) {
    EXPECT_EQ(NomCopieSauvegarde("/bases/College.TVL", 3), "College_SAUV3.TVL");
    EXPECT_EQ(NomCopieSauvegarde("Lyc\xE9" "e.tvl", 12), "Lyc\xE9" "e_SAUV12.TVL");
}

// The schedule and the settings of a new task, and what putting it back does.
TEST_F(Sauvegardes, CreationEtReinitialisation) {
    TTacheSauvegardeTavelin t;
    EXPECT_FALSE(t.Actif());
    EXPECT_EQ(t.Periode(), 0);
    EXPECT_DOUBLE_EQ(t.PeriodeParDefaut, 1.0);
    EXPECT_FALSE(t.Echec);
    EXPECT_FALSE(t.Suspendue);
    t.Parametres = {1, 4, "/x", 2, 45000};
    t.SetPeriode(1);
    t.SetActif(true);
    t.Horloge = [] { return TDateTime(46000.75); };
    t.Reinitialiser();
    EXPECT_EQ(t.Parametres.Nombre, 0);
    EXPECT_EQ(t.Parametres.Dossier, "");
    EXPECT_EQ(t.Periode(), 0);
    EXPECT_DOUBLE_EQ(double(t.Debut()), 46000.0);
    EXPECT_FALSE(t.Actif());
}

// With N = 3, four runs write copies 1, 2, 3 and 1 again; with N = 0 every run writes copy 1.
TEST_F(Sauvegardes, CopiesTournantes) {
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    essai_base::Remplir(1);
    const std::string contenu = essai_base::Contenu();
    tache->Parametres.Dossier = Chemin("sauv");
    tache->Parametres.Nombre = 3;
    std::vector<int32_t> numeros;
    for (int i = 0; i < 4; ++i) {
        Lancer();
        numeros.push_back(tache->Parametres.DerniereCopie);
        EXPECT_EQ(tache->Erreur(), nullptr);
    }
    EXPECT_EQ(numeros, (std::vector<int32_t>{1, 2, 3, 1}));
    EXPECT_EQ(Copies("sauv"), (QStringList{"College_SAUV1.TVL", "College_SAUV2.TVL", "College_SAUV3.TVL"}));
    EXPECT_EQ(cible->DerniereCopie(), Chemin("sauv/College_SAUV1.TVL"));
    EXPECT_DOUBLE_EQ(tache->Parametres.DerniereDate, maintenant);
    // no lock file is left, and the open base is still the current one
    EXPECT_TRUE(QDir(dossier.path() + "/sauv").entryList({"*.sem"}, QDir::Files).isEmpty());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "College.TVL");
    EXPECT_TRUE(messages.empty()) << messages.front();

    // each copy is a whole base
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("sauv/College_SAUV2.TVL"), false));
    EXPECT_EQ(essai_base::Contenu(), contenu);
    FermerBase();

    ASSERT_TRUE(OuvrirBase(Chemin("College.TVL"), false));
    tache->SetCompteur(0);
    tache->Parametres.Dossier = Chemin("zero");
    tache->Parametres.Nombre = 0;
    for (int i = 0; i < 3; ++i) {
        Lancer();
        EXPECT_EQ(tache->Parametres.DerniereCopie, 1);
    }
    EXPECT_EQ(Copies("zero"), QStringList{"College_SAUV1.TVL"});
}

// A folder that cannot be made gives the error and the failure flag, and no copy.
TEST_F(Sauvegardes, DossierImpossible) {
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    QFile f(QString::fromStdString(Chemin("fichier")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const std::string& d : {Chemin("fichier/sous"), std::string()}) {
        tache->Echec = false;
        tache->Parametres.Dossier = d;
        tache->Parametres.Nombre = 2;
        TErreur* e = cible->Sauvegarder();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetMessage(), "Erreur TSauvegardeBase.Sauvegarder : Impossible de cr\xE9" "er le  r\xE9" "pertoire de sauvegarde '" + d + "'.");
        delete e;
        EXPECT_TRUE(tache->Echec);
    }
    EXPECT_EQ(QDir(dossier.path()).entryList({"*_SAUV*"}, QDir::Files | QDir::Dirs).size(), 0);

    // the scheduled run gathers it under its own title
    Lancer();
    ASSERT_NE(tache->Erreur(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Erreur de Sauvegarde", 0), 0u) << messages[0];
}

// A copy whose lock another program holds is not written; the previous copy stays.
TEST_F(Sauvegardes, CopieEnUsage) {
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    tache->Parametres.Dossier = Chemin("sauv");
    tache->Parametres.Nombre = 1;
    delete cible->Sauvegarder();
    const QByteArray avant = Empreinte(dossier.path() + "/sauv");
    essai_base::Remplir(2);
    TVerrouFichier autre;
    ASSERT_EQ(autre.Prendre(Chemin("sauv/College_SAUV1.sem")), ResultatVerrou::Pris);
    TErreur* e = cible->Sauvegarder();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetMessage(), "Erreur TSauvegardeBase.Sauvegarder : Impossible de cr\xE9" "er le fichier s\xE9" "maphore '" +
                                   Chemin("sauv/College_SAUV1.sem") + "'.");
    delete e;
    EXPECT_TRUE(tache->Echec);
    autre.Liberer();
    EXPECT_EQ(Empreinte(dossier.path() + "/sauv"), avant);
}

// No loaded base, a suspended task, or an update bracket open: the run waits and tries again.
TEST_F(Sauvegardes, AttenteTantQueRienNePeutEtreCopie) {
    EXPECT_FALSE(tache->PeutSauvegarder());
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    EXPECT_TRUE(tache->PeutSauvegarder());
    tache->Suspendue = true;
    EXPECT_FALSE(tache->PeutSauvegarder());
    tache->Suspendue = false;
    tache->Parametres.Dossier = Chemin("sauv");
    tache->Parametres.Nombre = 2;
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    EXPECT_FALSE(tache->PeutSauvegarder());
    tache->SetPeriode(1.0 / 24);
    tache->SetDebut(maintenant);
    tache->SetActif(true);
    ASSERT_TRUE(tache->Verifier());
    maintenant += 11.0 / 86400;
    tache->Essayer();
    EXPECT_TRUE(tache->EnAttente());
    EXPECT_TRUE(Copies("sauv").isEmpty());
    ReseauDeverrouillerBase(false);
    maintenant += 11.0 / 86400;
    tache->Essayer();
    EXPECT_FALSE(tache->EnAttente());
    EXPECT_EQ(Copies("sauv"), QStringList{"College_SAUV1.TVL"});
}

// The settings travel with the base: the folder trimmed when written and read, reset by opening
// another base.
TEST_F(Sauvegardes, ReglagesDansLaBase) {
    DeclarerTacheSauvegarde(tache.get());
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    tache->Parametres = {1, 5, "  " + Chemin("sauv") + "  ", 4, 46001.25};
    EnregistrementObligatoire = true;
    EnregistrerBase(0);
    EXPECT_EQ(tache->Parametres.Dossier, Chemin("sauv"));
    FermerBase();
    tache->Parametres = {};
    tache->SetActif(true);
    ASSERT_TRUE(OuvrirBase(Chemin("College.TVL"), false));
    EXPECT_EQ(tache->Parametres.Active, 1);
    EXPECT_EQ(tache->Parametres.Nombre, 5);
    EXPECT_EQ(tache->Parametres.Dossier, Chemin("sauv"));
    EXPECT_EQ(tache->Parametres.DerniereCopie, 4);
    EXPECT_DOUBLE_EQ(tache->Parametres.DerniereDate, 46001.25);
    // opening puts the schedule back to its defaults
    EXPECT_FALSE(tache->Actif());
    EXPECT_EQ(tache->Periode(), 0);

    // A header whose folder was stored with blanks around it gives the folder trimmed.
    ParametresSauvegarde p{0, 2, "  /b  ", 1, 3};
    AppliquerParametresSauvegarde(*tache, p);
    EXPECT_EQ(tache->Parametres.Dossier, "/b");
}

// A base saved under another name starts without the old one's backups: the task and the
// archiving settings put back, written with the next save.
TEST_F(Sauvegardes, EnregistrerSousRemetLesReglages) {
    DeclarerTacheSauvegarde(tache.get());
    ASSERT_TRUE(Creer(Chemin("College.TVL")));
    tache->Parametres = {1, 5, Chemin("sauv"), 4, 46001.25};
    tache->SetPeriode(1);
    tache->SetActif(true);
    Entete.Archivage.Nombre = 7;
    EnregistrementObligatoire = true;
    EnregistrerBase(0);
    CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(Chemin("Autre.TVL"));
    };
    ASSERT_TRUE(EnregistrerBaseSous({}));
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Autre.TVL");
    EXPECT_EQ(tache->Parametres.Nombre, 0);
    EXPECT_EQ(tache->Parametres.Dossier, "");
    EXPECT_FALSE(tache->Actif());
    EXPECT_EQ(tache->Periode(), 0);
    EXPECT_EQ(Entete.Archivage.Nombre, 0);
    EnregistrementObligatoire = true;
    EnregistrerBase(0);
    FermerBase();
    tache->Parametres = {1, 9, "x", 1, 1};
    ASSERT_TRUE(OuvrirBase(Chemin("Autre.TVL"), false));
    EXPECT_EQ(tache->Parametres.Nombre, 0);
    EXPECT_EQ(tache->Parametres.Dossier, "");
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("College.TVL"), false));
    EXPECT_EQ(tache->Parametres.Nombre, 5);
}

// A backup killed while it writes copy 1 leaves a whole copy 1: the previous one until the new
// one is complete.
TEST_F(Sauvegardes, CopieInterrompueGardeLaPrecedente) {
    const QString base = dossier.path() + "/Lycee.TVL";
    const QString sauv = dossier.path() + "/sauv";
    const QString copie = sauv + "/Lycee_SAUV1.TVL";
    auto station = [](const QStringList& a, std::string* sortie = nullptr) {
        QProcess p;
        p.start(TVL_STATION_BASE, a);
        p.waitForFinished(60000);
        if (sortie) *sortie = p.readAllStandardOutput().toStdString();
        return p.exitStatus() == QProcess::CrashExit ? -1 : p.exitCode();
    };
    ASSERT_EQ(station({"creer", base}), 0);
    std::string avant;
    ASSERT_EQ(station({"sauvegarder", base, sauv, "aucune", "1"}), 0);
    ASSERT_EQ(station({"lire", copie}, &avant), 0);
    ASSERT_FALSE(avant.empty());
    const struct {
        const char* etape;
        int passage;
        bool nouvelle; // past the point where the new copy is complete
    } arrets[] = {{"provisoire", 1, false}, {"provisoire", 60, false}, {"marque", 1, true}};
    for (const auto& a : arrets) {
        SCOPED_TRACE(std::string(a.etape) + " " + std::to_string(a.passage));
        EXPECT_EQ(station({"sauvegarder", base, sauv, a.etape, QString::number(a.passage)}), -1);
        std::string lu;
        EXPECT_EQ(station({"lire", copie}, &lu), 0);
        // whole either way: the previous copy, or the new one read in full
        if (!a.nouvelle) EXPECT_EQ(SansHistorique(lu), SansHistorique(avant));
        else EXPECT_NE(lu.find(".ADO 9"), std::string::npos);
    }
}
