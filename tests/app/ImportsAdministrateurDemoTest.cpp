// What an administrator typed on the users screen (not the supervisor) reaches on the demonstration
// base: File > "Importer les absences d'une autre base" brings an absence of another base and
// closes it on Yes, kept once the base is saved and opened again; the teachers' marks files come
// back through Échanges and through the teachers list's button. Pictures with AD's rights:
// import-absences-autre-base-*-AD.png, import-notes-administrateur-*-AD.png.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/EcritureBase.h"
#include "basefile/ImportAutreBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "controls/ImportsPourEcrans.h"
#include "basefile/EnteteBase.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "imports/professeurs/FicheValidationFichierNotes.h"
#include "imports/professeurs/ImportFichiersNotes.h"
#include "objectdb/Traduction.h"
#include "people/FichiersNotesProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "admin/MotDePasse.h"
#include "basefile/EnteteBase.h"
#include "foundation/ValeursNotes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/NotesPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurImports{"AD", "ADMIN7"};

class ImportsAdministrateurDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<ImportsPourEcrans> imports_{ImportsEcrans};
    std::vector<std::string> questions;

    void SetUp() override {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurImports, "Dupuis Admin"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurImports, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_EQ(CodeUtilisateurCourant, kAdministrateurImports.Login);
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            if (boutons & mbOK) {
                messages.push_back(texte);
                return int(vcl::mrOk);
            }
            questions.push_back(texte);
            return int(vcl::mrYes);
        };
    }
    void TearDown() override {
        FinaliserFichiersNotesProfesseurs();
        FenetreSurDemo::TearDown();
    }

    // A command of a menu of the bar, clicked with the mouse; False when it is not offered.
    static bool CliquerCommande(const char* menu, const char* id, const std::string& photo = {}) {
        QMenu* m = FicheMenus()->Menu(menu);
        QAction* a = FicheMenus()->Action(id);
        if (!m || !a) return false;
        FicheMenus()->ActualiserCommandes();
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        if (!m->isVisible()) return false;
        if (!photo.empty()) test::SauverImage(m, photo);
        if (!a->isVisible() || !a->isEnabled()) {
            QTest::keyClick(m, Qt::Key_Escape);
            essai_coquille::TournerJusquAOisivete();
            return false;
        }
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
        return true;
    }

    // The pupil's absences starting at that place, their end places.
    static std::vector<uint32_t> FinsDesAbsences(uint32_t eleve, uint32_t debut) {
        std::vector<uint32_t> fins;
        UniteAbsences().Parcourir(1, [&] {
            if (AbsenceCourante().Eleve == eleve && AbsenceCourante().PlaceDebut == debut) fins.push_back(AbsenceCourante().PlaceFin);
            return false;
        });
        return fins;
    }

    // A teacher of the demo with services, other than those given.
    static uint32_t ProfesseurAvecServices(const std::vector<uint32_t>& sauf) {
        uint32_t trouve = 0;
        UniteProfesseurs().Parcourir(1, [&] {
            const uint32_t n = StockageNumeroRecordCourant(UniteProfesseurs().Table());
            if (ProfesseurCourant().Ident <= 1 || std::find(sauf.begin(), sauf.end(), n) != sauf.end()) return false;
            bool services = false;
            ProfesseurParcourirServices(
                n,
                [](void* d) {
                    *static_cast<bool*>(d) = true;
                    return true;
                },
                &services);
            if (services) trouve = n;
            return services;
        });
        return trouve;
    }
};

// The other base: this base with one open absence more, written as one file dated within the
// school year; the absence then taken away here. The administrator imports it by the File menu:
// the question on the open absence, Yes, the absence closed at the end of the file's day; saved,
// the base opened again: it is there, once.
TEST_F(ImportsAdministrateurDemo, AbsencesDUneAutreBaseParLeMenuFichier) {
    uint32_t eleve = 0;
    UniteEleves().Parcourir(1, [&] {
        if (EleveCourant().Nom.Longueur == 0) return false;
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        return true;
    });
    ASSERT_NE(eleve, 0u);
    const std::string nom = LireEnregistrement<Eleve>(UniteEleves(), eleve)->Nom.Texte();
    const double premier = LireCalendrier().PremierJour;
    uint32_t debut = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(premier + 21, debut));
    ASSERT_TRUE(FinsDesAbsences(eleve, debut).empty());
    const uint32_t absences = UniteAbsences().Compter();
    const std::string autre = dossier.filePath("autre/Autre.TVL").toStdString();
    ASSERT_TRUE(QDir().mkpath(dossier.filePath("autre")));
    {
        const auto nomEnregistre = ParametresBaseCourante().NomBaseEnregistre;
        ASSERT_TRUE(AbsenceCreer(eleve, 0, debut, kPlaceOuverte, 0));
        const uint32_t n = StockageNumeroRecordCourant(UniteAbsences().Table());
        ASSERT_TRUE(EnregistrerFichierBase(autre, true));
        ASSERT_TRUE(AbsencesSupprimerParNumero(n));
        ParametresBaseCourante().NomBaseEnregistre = nomEnregistre;
    }
    ASSERT_EQ(UniteAbsences().Compter(), absences);
    // the file's day: the question names it, the absence ends with it
    const double jour = premier + 30;
    {
        QFile fichier(QString::fromStdString(autre));
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        const QDate d = QDate(1899, 12, 30).addDays(qint64(jour));
        ASSERT_TRUE(fichier.setFileTime(QDateTime(d, QTime(15, 0)), QFileDevice::FileModificationTime));
    }
    uint32_t lendemain = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(jour + 1, lendemain));

    bool choisi = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
            choisi = true;
            EXPECT_EQ(d->objectName().toStdString(), "DialogueImportAbsencesAutreBase");
            test::SauverImage(d, "import-absences-autre-base-dialogue-AD");
            test::ChoisirFichier(d, QString::fromStdString(autre));
        });
        ASSERT_TRUE(CliquerCommande("MenuFichier", "CmdImporterAbsencesAutreBase", "import-absences-autre-base-menu-AD"));
    }
    ASSERT_TRUE(choisi);
    ASSERT_EQ(questions.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_NE(questions[0].find(FormaterDateHeure("dd/mm/yyyy", jour)), std::string::npos) << questions[0];
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(TraduireCle("TvlImportAbsenceReussi")), std::string::npos) << messages.back();
    EXPECT_EQ(FinsDesAbsences(eleve, debut), std::vector<uint32_t>{lendemain - 1});
    EXPECT_EQ(UniteAbsences().Compter(), absences + 1);
    EXPECT_FALSE(std::filesystem::exists(dossier.filePath("autre/Autre.sem").toStdString()));
    test::SauverImage(f, "import-absences-autre-base-fin-AD");
    // before any save, the base's files hold the absence and its end, as another station reads them
    {
        EnsembleTablesImport tables;
        tables.Ajouter(36);
        tables.Ajouter(61);
        TBaseSource fichiers;
        ASSERT_EQ(fichiers.Lire(Base(), &tables, true), ResultatLectureSource::Lue) << fichiers.Message;
        const int ici = NumeroBaseCourante;
        NumeroBaseCourante = fichiers.Numero();
        uint32_t lu = 0;
        UniteEleves().Parcourir(1, [&] {
            if (EleveCourant().Nom.Texte() != nom) return false;
            lu = StockageNumeroRecordCourant(UniteEleves().Table());
            return true;
        });
        const std::vector<uint32_t> fins = FinsDesAbsences(lu, debut);
        NumeroBaseCourante = ici;
        EXPECT_NE(lu, 0u);
        EXPECT_EQ(fins, std::vector<uint32_t>{lendemain - 1});
    }

    // saved, then opened again as File > Open does
    ASSERT_TRUE(CliquerCommande("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    TPositionSauvee p(UniteEleves().Table());
    uint32_t revenu = 0;
    UniteEleves().Parcourir(1, [&] {
        if (EleveCourant().Nom.Texte() != nom) return false;
        revenu = StockageNumeroRecordCourant(UniteEleves().Table());
        return true;
    });
    EXPECT_EQ(FinsDesAbsences(revenu, debut), std::vector<uint32_t>{lendemain - 1});
    EXPECT_EQ(UniteAbsences().Compter(), absences + 1);
}

// The other base is this base's table files copied with one open absence more, one of its files
// then lost: the administrator is asked whether to go on; Yes imports it through its ".sav" copy.
TEST_F(ImportsAdministrateurDemo, AbsencesDUneAutreBaseIncompletePassentParSaCopie) {
    uint32_t eleve = 0;
    UniteEleves().Parcourir(1, [&] {
        if (EleveCourant().Nom.Longueur == 0) return false;
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        return true;
    });
    ASSERT_NE(eleve, 0u);
    uint32_t debut = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(LireCalendrier().PremierJour + 22, debut));
    ASSERT_TRUE(FinsDesAbsences(eleve, debut).empty());
    const uint32_t absences = UniteAbsences().Compter();
    const QString dossierAutre = dossier.filePath("incomplete");
    ASSERT_TRUE(QDir().mkpath(dossierAutre));
    const QFileInfo ici(QString::fromStdString(Base()));
    const QString verrou = QFileInfo(QString::fromStdString(CheminVerrou(Base()))).fileName();
    {
        ASSERT_TRUE(AbsenceCreer(eleve, 0, debut, kPlaceOuverte, 0));
        const uint32_t n = StockageNumeroRecordCourant(UniteAbsences().Table());
        int copies = 0;
        for (const QFileInfo& fi : ici.dir().entryInfoList({ici.completeBaseName() + ".*"}, QDir::Files)) {
            if (fi.fileName() == verrou || fi.suffix().compare("JRN", Qt::CaseInsensitive) == 0) continue;
            if (fi.suffix().compare("CIV", Qt::CaseInsensitive) == 0) continue; // the file lost
            ASSERT_TRUE(QFile::copy(fi.absoluteFilePath(), dossierAutre + "/" + fi.fileName()));
            ++copies;
        }
        ASSERT_GT(copies, 1);
        ASSERT_TRUE(AbsencesSupprimerParNumero(n));
    }
    const std::string autre = (dossierAutre + "/" + ici.fileName()).toStdString();
    int32_t manquants = 0;
    ASSERT_EQ(VerifierFichierBase(autre, true, manquants), kFichiersTablesManquants);
    ASSERT_EQ(manquants, 1);
    bool choisi = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
            choisi = true;
            test::ChoisirFichier(d, QString::fromStdString(autre));
        });
        ASSERT_TRUE(CliquerCommande("MenuFichier", "CmdImporterAbsencesAutreBase"));
    }
    ASSERT_TRUE(choisi);
    ASSERT_EQ(questions.size(), 2u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(questions[0].rfind("1 ", 0), 0u) << questions[0];
    EXPECT_NE(questions[0].find(TraduireCle("TvlPreferenceFichiersmanquants").substr(2)), std::string::npos) << questions[0];
    EXPECT_NE(questions[1].find(TraduireCle("TvlFichierDesAbsencesOuvertesOntEteImportees")), std::string::npos);
    EXPECT_EQ(UniteAbsences().Compter(), absences + 1);
    ASSERT_EQ(FinsDesAbsences(eleve, debut).size(), 1u);
    EXPECT_NE(FinsDesAbsences(eleve, debut)[0], kPlaceOuverte);
    EXPECT_TRUE(QFileInfo::exists(dossierAutre + "/" + ici.completeBaseName() + ".sav"));
}

// The marks files of two teachers with services, generated for them; the administrator brings the
// first back by Échanges and the second by the teachers list's button: each merged and marked
// imported, no lock left, nobody doubled.
TEST_F(ImportsAdministrateurDemo, FichiersDeNotesParEchangesEtParLaListe) {
    const uint32_t p1 = ProfesseurAvecServices({});
    const uint32_t p2 = ProfesseurAvecServices({p1});
    ASSERT_NE(p1, 0u);
    ASSERT_NE(p2, 0u);
    const std::string notes = dossier.filePath("notes").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(notes)));
    ImportsEcrans.ChoisirDossier = [&](const std::string&, const LongSet&, bool, bool&, std::string&) { return notes; };
    LongSet e;
    LongSetInitialiser(e);
    LongSetAjouter(p1, e);
    LongSetAjouter(p2, e);
    GenererFichiersProfesseurs(e, false);
    LongSetLiberer(e);
    std::vector<std::string> fichiers;
    for (const auto& x : std::filesystem::directory_iterator(notes))
        if (x.path().extension() == ".dvr") fichiers.push_back(x.path().string());
    std::sort(fichiers.begin(), fichiers.end());
    // the program's own spelling of each path, which its routines take
    std::vector<std::string> chemins;
    for (const std::string& x : fichiers) chemins.push_back(win::ProgramPath(x).value_or(x));
    ASSERT_EQ(fichiers.size(), 2u) << essai_coquille::MessagesVus(messages);
    const auto mot46 = [](const std::string& chemin) {
        std::ifstream in(chemin, std::ios::binary);
        unsigned char o[48] = {};
        in.read(reinterpret_cast<char*>(o), 48);
        return unsigned(o[46] | (o[47] << 8));
    };
    for (size_t i = 0; i < fichiers.size(); ++i) {
        MarquerFichierImporte(chemins[i], 1);
        ASSERT_EQ(mot46(fichiers[i]), 1u);
    }
    const uint32_t professeurs = UniteProfesseurs().Compter();
    messages.clear();

    bool choisi = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
            choisi = true;
            EXPECT_EQ(d->objectName().toStdString(), "DialogueImportFichiersNotes");
            test::ChoisirFichier(d, QString::fromStdString(fichiers[0]));
        });
        // a single file is analysed first: the administrator validates what he sees
        test::Repondeur<TFicheValidation> analyse([](TFicheValidation* v) { QTest::mouseClick(v->BtnValider, Qt::LeftButton); });
        ASSERT_TRUE(CliquerCommande(kMenuEchanges, "CmdImporterFichiersNotesProfesseurs", "import-notes-administrateur-echanges-AD"));
    }
    ASSERT_TRUE(choisi);
    EXPECT_EQ(mot46(fichiers[0]), 0u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(mot46(fichiers[1]), 1u);

    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    essai_coquille::TournerJusquAOisivete();
    QPushButton* bouton = f->findChild<QPushButton*>("BtnImporterBase");
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled());
    test::SauverImage(f, "import-notes-administrateur-liste-AD");
    choisi = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
            choisi = true;
            test::ChoisirFichier(d, QString::fromStdString(fichiers[1]));
        });
        test::Repondeur<TFicheValidation> analyse([](TFicheValidation* v) { QTest::mouseClick(v->BtnValider, Qt::LeftButton); });
        QTest::mouseClick(bouton, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(choisi);
    EXPECT_EQ(mot46(fichiers[1]), 0u) << essai_coquille::MessagesVus(messages);
    for (const auto& x : std::filesystem::directory_iterator(notes)) EXPECT_NE(x.path().extension(), ".sem");
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs) << "nobody doubled";
    EXPECT_TRUE(BaseChargee());
}

// The files of the base's folder, by name, byte for byte.
std::map<std::string, std::string> FichiersDuDossierAllerRetour(const std::string& d) {
    std::map<std::string, std::string> m;
    for (const auto& x : std::filesystem::directory_iterator(d)) {
        if (!x.is_regular_file()) continue;
        std::ifstream in(x.path(), std::ios::binary);
        m[x.path().filename().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return m;
}

// Every record of a table as its memory bytes, by ident.
std::map<uint32_t, std::string> EnregistrementsAllerRetour(TUniteTable& u, uint32_t sauf = 0) {
    std::map<uint32_t, std::string> m;
    u.Parcourir(1, [&] {
        uint32_t ident = 0;
        std::memcpy(&ident, u.Tampon() + 4, 4);
        if (ident != sauf) m[ident] = std::string(reinterpret_cast<const char*>(u.Tampon()) + 4, u.Description().TailleMemoire - 4);
        return false;
    });
    return m;
}

struct DevoirVu {
    uint32_t Ident = 0, Numero = 0;
};
// The tests of that service with that comment.
std::vector<DevoirVu> DevoirsCommentes(uint32_t service, const std::string& commentaire) {
    std::vector<DevoirVu> v;
    UniteTableDevoirs().Parcourir(1, [&] {
        Devoir d;
        std::memcpy(&d, UniteTableDevoirs().Tampon(), sizeof d);
        if (d.Service == service && CommentaireDevoir(d) == commentaire)
            v.push_back({d.Ident, StockageNumeroRecordCourant(UniteTableDevoirs().Table())});
        return false;
    });
    return v;
}

// The marks of the test: pupil record number -> value.
std::map<uint32_t, TNote> NotesDuDevoir(uint32_t devoir) {
    std::map<uint32_t, TNote> m;
    UniteNotesDEleve().Parcourir(1, [&] {
        if (NoteDEleveCourante().Devoir == devoir) m[NoteDEleveCourante().Eleve] = NoteDEleveCourante().Note;
        return false;
    });
    return m;
}

uint32_t AppreciationsDeTexte(const std::string& texte) {
    uint32_t n = 0;
    UniteAppreciations().Parcourir(1, [&] {
        if (AppreciationCourante().Texte.Texte() == texte) ++n;
        return false;
    });
    return n;
}

// Three teachers' files generated; for the first, a copy written by the program's own writer after
// a test, its marks and an appraisal were entered through the table routines, those entries then
// given up, so that the base holds them only through the copy. Another test made here takes the
// ident the copy's test had: the merged test comes under a new ident, its marks and appraisal
// follow it. The same copy again adds nothing; the other files add nothing; cut and flipped copies
// are refused; a read error half-way leaves the base's files byte for byte. Saved and opened again:
// no password window, and every other teacher's record (password, login profile) as it was.
TEST_F(ImportsAdministrateurDemo, AllerRetourDeTroisFichiersPuisReouverture) {
    const uint32_t p1 = ProfesseurAvecServices({});
    const uint32_t p2 = ProfesseurAvecServices({p1});
    const uint32_t p3 = ProfesseurAvecServices({p1, p2});
    ASSERT_TRUE(p1 && p2 && p3);
    const std::string notes = dossier.filePath("notes").toStdString(), modifiees = dossier.filePath("modifiees").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(notes)) && QDir().mkpath(QString::fromStdString(modifiees)));
    std::string cible = notes;
    ImportsEcrans.ChoisirDossier = [&](const std::string&, const LongSet&, bool, bool&, std::string&) { return cible; };
    const auto generer = [](const std::vector<uint32_t>& professeurs) {
        LongSet e;
        LongSetInitialiser(e);
        for (uint32_t p : professeurs) LongSetAjouter(p, e);
        GenererFichiersProfesseurs(e, false);
        LongSetLiberer(e);
    };
    const auto fichiersDe = [](const std::string& d) {
        std::vector<std::string> v;
        for (const auto& x : std::filesystem::directory_iterator(d))
            if (x.path().extension() == ".dvr") v.push_back(win::ProgramPath(x.path().string()).value_or(x.path().string()));
        std::sort(v.begin(), v.end());
        return v;
    };
    generer({p1, p2, p3});
    const std::vector<std::string> originaux = fichiersDe(notes);
    ASSERT_EQ(originaux.size(), 3u) << essai_coquille::MessagesVus(messages);

    // the service, its pupils, and the entries of the copy
    std::vector<uint32_t> services;
    ProfesseurParcourirServices(
        p1,
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteServices().Table()));
            return false;
        },
        &services);
    ASSERT_FALSE(services.empty());
    const uint32_t service = services.front();
    const double premier = LireCalendrier().PremierJour;
    std::vector<uint32_t> eleves;
    {
        TPositionSauvee p(UniteServices().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
        ServiceParcourirEleves(
            [](void* d) {
                auto& v = *static_cast<std::vector<uint32_t>*>(d);
                v.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                return v.size() >= 3;
            },
            &eleves, premier, premier + 364);
    }
    ASSERT_FALSE(eleves.empty());
    const uint32_t classe = LireEnregistrement<Service>(UniteServices(), service)->Classe;
    const std::string texte = "Travail s\xE9rieux, rendu par le fichier.";
    ASSERT_TRUE(DevoirsCommentes(service, "retour").empty());
    const auto devoirs0 = UniteTableDevoirs().Compter(), notes0 = UniteNotesDEleve().Compter(), appreciations0 = UniteAppreciations().Compter();
    uint32_t identFichier = 0;
    bool saisi = false;
    {
        // entered, written, given up: the mark is always gone back to, whatever failed
        TCrochetTable crochet;
        MarquerCrochetBase();
        [&] {
            // the test in a period the service's tests already use
            uint32_t periode = 0;
            double date = premier + 40;
            UniteRelationsDevoirService().Parcourir(1, [&] {
                if (RelationDevoirServiceCourante().Service != service) return false;
                periode = RelationDevoirServiceCourante().PeriodePrincipale;
                date = NotesDonnees.DateDevoir(RelationDevoirServiceCourante().Devoir);
                return true;
            });
            ASSERT_NE(periode, 0u) << "a test of the service in the demonstration";
            ASSERT_TRUE(CreerDevoir(service, kNoteUn, false, date, false, false, "retour", kNoteVingt, false, {{service, periode, 0}}));
            const uint32_t d = StockageNumeroRecordCourant(UniteTableDevoirs().Table());
            identFichier = DevoirIdentDuRecord(d);
            // as the teacher's offline program marks a test it changed
            Devoir image;
            std::memcpy(&image, UniteTableDevoirs().Tampon(), sizeof image);
            image.ModificationClient = 1;
            ASSERT_TRUE(ModifierDevoir(image));
            for (size_t i = 0; i < eleves.size(); ++i) ASSERT_TRUE(NoteDEleveCreer(TNote(0x0C00 + 0x100 * i), eleves[i], d, false));
            // a column of the report card the pupil has no appraisal in yet
            bool appreciation = false;
            for (int32_t genre = 1; genre <= 6 && !appreciation; ++genre)
                appreciation = CreerAppreciation(eleves[0], classe, service, genre, 1, texte);
            ASSERT_TRUE(appreciation);
            cible = modifiees;
            generer({p1});
            saisi = true;
        }();
        RevenirAuCrochetBaseMarque();
    }
    ASSERT_TRUE(saisi);
    const std::vector<std::string> copies = fichiersDe(modifiees);
    ASSERT_EQ(copies.size(), 1u) << essai_coquille::MessagesVus(messages);
    const std::string copie = copies.front();
    ASSERT_EQ(UniteTableDevoirs().Compter(), devoirs0) << "the entries were given up";
    ASSERT_EQ(UniteNotesDEleve().Compter(), notes0);
    ASSERT_EQ(UniteAppreciations().Compter(), appreciations0);
    // the ident the copy's test had goes to another test here
    ASSERT_TRUE(CreerDevoirSimple(services.back(), kNoteUn, false, premier + 41, false, false, "ici", kNoteVingt, false));
    ASSERT_EQ(DevoirIdentDuRecord(StockageNumeroRecordCourant(UniteTableDevoirs().Table())), identFichier);
    const auto autres = EnregistrementsAllerRetour(UniteProfesseurs(), LireEnregistrement<Professeur>(UniteProfesseurs(), p1)->Ident);

    // a read error half-way: nothing of it stays, the base's files byte for byte
    const std::string base = dossier.path().toStdString();
    const auto avant = FichiersDuDossierAllerRetour(base);
    {
        ::essai::GardeCrochet<std::function<void(const std::string&, const std::function<void()>&)>> garde(
            ControlesDonnees.PatienterPendantProcedure);
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& procedure) {
            procedure();
            throw std::runtime_error("lecture interrompue");
        };
        EXPECT_EQ(ImporterFichierProfesseur(copie), ResultatFusionFichierNotes::ErreurLecture);
    }
    EXPECT_TRUE(FichiersDuDossierAllerRetour(base) == avant) << "the base's files as they were";
    EXPECT_TRUE(DevoirsCommentes(service, "retour").empty());
    EXPECT_TRUE(BaseChargee());

    // cut and flipped copies: refused with their messages, nothing read
    const std::string octets = FichiersDuDossierAllerRetour(modifiees).begin()->second;
    const std::string coupe = modifiees + "/coupe - 8.dvr", inversee = modifiees + "/inversee - 9.dvr";
    {
        std::ofstream(coupe, std::ios::binary) << octets.substr(0, octets.size() * 2 / 3);
        std::string x = octets;
        x[0] = char(~x[0]);
        x[1] = char(~x[1]);
        std::ofstream(inversee, std::ios::binary) << x;
    }
    messages.clear();
    {
        // the cut copy's analysis finds it unreadable and leaves only Annuler
        bool seulAnnuler = true;
        test::Repondeur<TFicheValidation> analyse([&](TFicheValidation* v) {
            seulAnnuler = seulAnnuler && !v->BtnValider->isEnabled();
            QTest::mouseClick(v->BtnAnnuler, Qt::LeftButton);
        });
        ImporterFichiersProfesseurs({coupe});
        ImporterFichiersProfesseurs({inversee});
        EXPECT_TRUE(seulAnnuler);
    }
    ASSERT_GE(messages.size(), 2u);
    EXPECT_NE(messages.back().find(" est alt\xE9r\xE9 et illisible !"), std::string::npos) << messages.back();
    EXPECT_TRUE(FichiersDuDossierAllerRetour(base) == avant);
    EXPECT_TRUE(DevoirsCommentes(service, "retour").empty());

    // merged for good
    ASSERT_EQ(ImporterFichierProfesseur(copie), ResultatFusionFichierNotes::Fusionne) << essai_coquille::MessagesVus(messages);
    const std::vector<DevoirVu> venus = DevoirsCommentes(service, "retour");
    ASSERT_EQ(venus.size(), 1u);
    EXPECT_NE(venus[0].Ident, identFichier) << "a new ident, the file's being taken";
    const std::map<uint32_t, TNote> valeurs = NotesDuDevoir(venus[0].Numero);
    EXPECT_TRUE(NotesDuDevoir(DevoirsCommentes(services.back(), "ici").front().Numero).empty()) << "nothing on the test made here";
    ASSERT_EQ(valeurs.size(), eleves.size()) << "the marks follow the translated test; marks " << UniteNotesDEleve().Compter() << " were " << notes0;
    for (size_t i = 0; i < eleves.size(); ++i) EXPECT_EQ(valeurs.at(eleves[i]), TNote(0x0C00 + 0x100 * i));
    EXPECT_EQ(AppreciationsDeTexte(texte), 1u);
    const auto devoirs1 = UniteTableDevoirs().Compter(), notes1 = UniteNotesDEleve().Compter(), appreciations1 = UniteAppreciations().Compter();
    EXPECT_EQ(devoirs1, devoirs0 + 2);
    EXPECT_EQ(notes1, notes0 + eleves.size());
    EXPECT_EQ(appreciations1, appreciations0 + 1);

    // again, and the three first files: nothing more
    EXPECT_EQ(ImporterFichierProfesseur(copie), ResultatFusionFichierNotes::Fusionne);
    for (const std::string& x : originaux) EXPECT_EQ(ImporterFichierProfesseur(x), ResultatFusionFichierNotes::Fusionne) << x;
    EXPECT_EQ(UniteTableDevoirs().Compter(), devoirs1);
    EXPECT_EQ(UniteNotesDEleve().Compter(), notes1);
    EXPECT_EQ(UniteAppreciations().Compter(), appreciations1);
    EXPECT_EQ(AppreciationsDeTexte(texte), 1u);
    EXPECT_TRUE(EnregistrementsAllerRetour(UniteProfesseurs(), LireEnregistrement<Professeur>(UniteProfesseurs(), p1)->Ident) == autres)
        << "the other teachers as they were";
    EXPECT_EQ(Entete.ProfesseurConnecte, 0u);
    EXPECT_FALSE(LectureFichierProfesseur);

    // saved, opened again: a password window would wait for nobody; one that shows is cancelled
    ASSERT_TRUE(CliquerCommande("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    int fenetres = 0;
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* fm) {
            ++fenetres;
            QTest::mouseClick(fm->BtnCancel, Qt::LeftButton);
        });
        ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(fenetres, 0);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(ProfesseurConnecte, 0u);
    EXPECT_EQ(CodeUtilisateurCourant, kAdministrateurImports.Login);
    EXPECT_TRUE(EnregistrementsAllerRetour(UniteProfesseurs(), LireEnregistrement<Professeur>(UniteProfesseurs(), p1)->Ident) == autres);
    EXPECT_EQ(DevoirsCommentes(service, "retour").size(), 1u);
    EXPECT_EQ(UniteNotesDEleve().Compter(), notes1);
}

} // namespace
} // namespace tvl::essai_demo
