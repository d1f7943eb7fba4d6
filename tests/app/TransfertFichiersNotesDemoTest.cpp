// The teachers' marks files on the way out and back, in the running program, for an administrator
// made on the users screen: the transfer dialog that the Échanges commands open (folder, numbering,
// e-mail, message), each file mailed to a listener of this computer and read back from the mail;
// a Cancel in the progress window stopping after the teacher being written; a mail refused named
// with the teacher and the server's reply, the file left written; the analysis of a single file
// before its merge, a cut file leaving only Annuler.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "FenetreEssai.h"
#include "GardeSauvegardeAutomatique.h"
#include "basefile/ArchivesBase.h"
#include "communication/EcouteurSmtp.h"
#include "controls/VclListeTriee.h"
#include "imports/professeurs/FicheValidationFichierNotes.h"
#include "imports/professeurs/ImportFichiersNotes.h"
#include "imports/professeurs/TransfertFichiersNotes.h"
#include "people/LignesProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "objectdb/Traduction.h"

namespace fs = std::filesystem;

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

std::string LireFichierTransfert(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The attached file of a raw mail, decoded; an archive (the base may ask to compress the files) is
// unpacked and its file given.
std::string PieceJointeDuCourrier(const QString& brut) {
    const qsizetype disposition = brut.indexOf("Content-Disposition: attachment");
    if (disposition < 0) return {};
    const qsizetype debut = brut.indexOf("\r\n\r\n", disposition);
    if (debut < 0) return {};
    const qsizetype fin = brut.indexOf("\r\n--", debut + 4);
    const QByteArray octets = QByteArray::fromBase64(brut.mid(debut + 4, fin < 0 ? -1 : fin - debut - 4).toLatin1());
    const std::string piece(octets.constData(), size_t(octets.size()));
    if (!brut.left(disposition).contains("application/zip")) return piece;
    QTemporaryDir d;
    const std::string archive = d.filePath("piece.zip").toStdString();
    std::ofstream(archive, std::ios::binary) << piece;
    std::string nom = archive;
    if (!DecompacterFichierProfesseur(nom, d.path().toStdString()) || nom == archive) return {};
    for (const auto& e : fs::directory_iterator(d.path().toStdString()))
        if (e.path().extension() == ".dvr") return LireFichierTransfert(e.path().string());
    return {};
}

// Answers the progress window once, from the first moment it shows.
class FiltreAnnulationProgression : public QObject {
public:
    explicit FiltreAnnulationProgression(std::function<void(TFicheTransfertClient*)> f) : f_(std::move(f)) {}
    ~FiltreAnnulationProgression() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && !fait_)
            if (auto* fiche = dynamic_cast<TFicheTransfertClient*>(o)) {
                fait_ = true;
                QPointer<TFicheTransfertClient> garde(fiche);
                QTimer::singleShot(0, [this, garde] {
                    if (garde) f_(garde);
                });
            }
        return false;
    }

private:
    std::function<void(TFicheTransfertClient*)> f_;
    bool fait_ = false;
};

class TransfertFichiersNotesDemo : public essai_demo::FenetreSurDemo {
public:
    essai_coquille::GardeSauvegardeAutomatique sauvegarde_;
    std::string notes;
    std::vector<uint32_t> choisis;  // the two teachers selected, in the list's order
    std::map<uint32_t, std::string> adresses;

    void TearDown() override {
        ::essai::EffacerReglagesCourrier();
        ReglagesTransfert = {};
        FenetreSurDemo::TearDown();
    }

    // "AD", made by the supervisor on the users screen in the administrators' group, logged in
    // through the login window; then the window on the demonstration base.
    void OuvrirAdministrateur() {
        static constexpr ::essai::CompteEssai kAdministrateur{"AD", "GESTION"};
        connexion_.emplace();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(CheminFichierProfils, {{kAdministrateur, "Administrateur"}}));
        ASSERT_TRUE(connexion_->Connecter(kAdministrateur, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_EQ(CodeUtilisateurCourant, "AD");
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
        ASSERT_TRUE(AdministrationEcrans.AutoriseGenerationFichierNotes());
        notes = dossier.filePath("notes").toStdString();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(notes)));
    }

    // Two teachers of the list given an address each (the first two who have a personal-data
    // record), then selected with the mouse, the second with Ctrl.
    void ChoisirDeuxProfesseurs() {
        ASSERT_TRUE(AtteindrePageProfesseurs());
        const auto& t = TableTriProfesseurs();
        std::vector<int> rangs;
        // teachers who have tests first, so that the files hold some
        std::vector<size_t> ordre;
        for (int avecDevoirs = 1; avecDevoirs >= 0; --avecDevoirs)
            for (size_t i = 0; i < t.size(); ++i)
                if (t[i].Professeur > 1 && StockageAllerAuRecord(UniteProfesseurs().Table(), t[i].Professeur) &&
                    (ProfesseurCompterDevoirs() > 0) == (avecDevoirs == 1))
                    ordre.push_back(i);
        for (size_t i : ordre) {
            if (rangs.size() == 2) break;
            const uint32_t p = t[i].Professeur;
            if (!StockageAllerAuRecord(UniteProfesseurs().Table(), p)) continue;
            const std::string adresse = "prof" + std::to_string(p) + "@college.example";
            if (!ModifierEmailProfesseur(adresse, 1)) continue;
            adresses[p] = adresse;
            choisis.push_back(p);
            rangs.push_back(int(i));
        }
        ASSERT_EQ(choisis.size(), 2u);
        TVyxSortedStringList* liste = FicheListeProfesseurs()->ListeProfesseurs;
        for (size_t k = 0; k < 2; ++k) {
            vcl::TRect r;
            liste->Liste->RectangleCellule(0, liste->Liste->FixedRows() + rangs[k], r);
            QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, k ? Qt::ControlModifier : Qt::KeyboardModifiers{},
                              QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
            TournerJusquAOisivete();
        }
        ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection().size(), 2u);
    }

    // Échanges > the selected teachers' files, as the user clicks it.
    bool CliquerGenererSelection() {
        QMenu* m = essai_coquille::FenetreEssai::OuvrirMenu(kMenuEchanges);
        QAction* a = FicheMenus()->Action("CmdGenererFichiersProfesseursSelectionnes");
        if (!m || !a || !a->isVisible() || !a->isEnabled()) return false;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        TournerJusquAOisivete();
        return true;
    }

    // The dialog answered as the user fills it: the folder typed over the one proposed, the e-mail
    // box clicked, the message typed, Valider clicked.
    void RemplirDialogue(TDialogueTransfertFichiersNotes* d, bool parCourrier, const std::string& photo) {
        d->EditDossier->selectAll();
        QTest::keyClick(d->EditDossier, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->EditDossier, QString::fromStdString(notes));
        if (parCourrier && !d->CBEmail->isChecked()) QTest::mouseClick(d->CBEmail, Qt::LeftButton, {}, QPoint(6, d->CBEmail->height() / 2));
        d->MemoMessage->selectAll();
        QTest::keyClick(d->MemoMessage, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->MemoMessage, "Voici vos notes.");
        if (!photo.empty()) test::SauverImage(d, photo);
        QTest::mouseClick(d->BtnOui, Qt::LeftButton);
    }

    // What the analysis of a teacher's untouched file must count, taken from the open base: his
    // tests once each, their marks, his appraisals, the tests he marked changed; nothing new or
    // deleted yet.
    struct ComptesAttendus {
        uint32_t devoirs = 0, modifies = 0, notes = 0, appreciations = 0;
    };
    static ComptesAttendus CompterDansLaBase(uint32_t professeur) {
        ComptesAttendus c;
        TPositionSauvee position(UniteProfesseurs().Table());
        if (!StockageAllerAuRecord(UniteProfesseurs().Table(), professeur)) return c;
        std::set<uint32_t> vus;
        struct Etat {
            ComptesAttendus* c;
            std::set<uint32_t>* vus;
        } e{&c, &vus};
        ProfesseurParcourirDevoirs(
            [](void* d) {
                auto& e = *static_cast<Etat*>(d);
                const uint32_t n = NumeroCourant(UniteTableDevoirs());
                if (!e.vus->insert(n).second) return false;
                const std::optional<Devoir> x = LireEnregistrement<Devoir>(n);
                ++e.c->devoirs;
                if (x && x->ModificationClient) ++e.c->modifies;
                NotesDEleveParcourirDevoir(
                    [](void* q) {
                        ++*static_cast<uint32_t*>(q);
                        return false;
                    },
                    &e.c->notes);
                return false;
            },
            &e);
        c.appreciations = CompterAppreciationsProfesseur();
        return c;
    }

    std::vector<std::string> FichiersNotes() const {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(notes))
            if (e.path().extension() == ".dvr") v.push_back(e.path().string());
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Two teachers' files mailed to the listener: the dialog's captions for two teachers who both have
// an address, each mail to its teacher with the message typed and the file attached byte for byte.
TEST_F(TransfertFichiersNotesDemo, DeuxFichiersEnvoyesALEcouteurEtRelus) {
    ::essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ChoisirDeuxProfesseurs());
    bool vu = false;
    {
        test::Repondeur<TDialogueTransfertFichiersNotes> r([&](TDialogueTransfertFichiersNotes* d) {
            vu = true;
            EXPECT_EQ(d->AvecEmail, 2u);
            EXPECT_EQ(win::FromQString(d->CBEmail->text()), TexteCaseEmailTransfert(2, 2, false));
            EXPECT_NE(win::FromQString(d->LabelEntete->text()).find(" 2 "), std::string::npos);
            EXPECT_TRUE(d->RBNumerotationAuto->isChecked());
            EXPECT_FALSE(d->EditNumero->isEnabled());
            RemplirDialogue(d, true, "transfert-fichiers-notes-dialogue-AD");
        });
        ASSERT_TRUE(CliquerGenererSelection());
    }
    ASSERT_TRUE(vu);
    const std::vector<std::string> fichiers = FichiersNotes();
    ASSERT_EQ(fichiers.size(), 2u) << essai_coquille::MessagesVus(messages);
    QJsonArray recus;
    for (int i = 0; i < 200 && recus.size() < 2; ++i) {
        QTest::qWait(50);
        recus = ecouteur.Recus();
    }
    ASSERT_EQ(recus.size(), 2) << ecouteur.Erreurs().toStdString();
    std::set<std::string> destinataires;
    for (const QJsonValue& v : recus) {
        const QJsonObject m = v.toObject();
        destinataires.insert(m["a"].toString().toStdString());
        EXPECT_TRUE(m["html"].toString().contains("Voici vos notes.")) << m["html"].toString().toStdString();
        const std::string piece = PieceJointeDuCourrier(m["brut"].toString());
        ASSERT_FALSE(piece.empty()) << m["brut"].toString().left(3000).toStdString();
        EXPECT_TRUE(piece == LireFichierTransfert(fichiers[0]) || piece == LireFichierTransfert(fichiers[1]))
            << "the file attached is one of those written";
    }
    std::set<std::string> attendus;
    for (const auto& [p, a] : adresses) attendus.insert(a);
    for (std::string d : destinataires) {
        if (const size_t a = d.find('<'); a != std::string::npos) d = d.substr(a + 1, d.find('>') - a - 1);
        EXPECT_EQ(attendus.count(d), 1u) << d;
    }
    EXPECT_EQ(destinataires.size(), 2u) << "one mail to each";
    EXPECT_EQ(ReglagesTransfert.Message, "Voici vos notes.") << "kept for the next use";
    for (const auto& e : fs::directory_iterator(notes)) EXPECT_NE(e.path().extension(), ".zip") << "the archives sent are gone";
}

// Renumbering from 40, then a Cancel clicked in the progress window while the first teacher is
// written: his file alone is written, numbered 40, and the user is told the generation stopped.
TEST_F(TransfertFichiersNotesDemo, AnnulerArreteApresLeProfesseurEnCours) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ChoisirDeuxProfesseurs());
    // the click as soon as the window shows: the next messages the generation lets through bring it,
    // while the first teacher's file is written
    bool progression = false;
    FiltreAnnulationProgression filtre([&](TFicheTransfertClient* fiche) {
        progression = true;
        test::SauverImage(fiche, "transfert-fichiers-notes-progression-AD");
        QTest::mouseClick(fiche->BtnAnnuler, Qt::LeftButton);
    });
    qApp->installEventFilter(&filtre);
    {
        test::Repondeur<TDialogueTransfertFichiersNotes> r([&](TDialogueTransfertFichiersNotes* d) {
            QTest::mouseClick(d->RBRenumerotation, Qt::LeftButton, {}, QPoint(6, d->RBRenumerotation->height() / 2));
            EXPECT_TRUE(d->EditNumero->isEnabled());
            d->EditNumero->selectAll();
            QTest::keyClick(d->EditNumero, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->EditNumero, "40");
            RemplirDialogue(d, false, "");
        });
        ASSERT_TRUE(CliquerGenererSelection());
    }
    EXPECT_TRUE(progression);
    const std::vector<std::string> fichiers = FichiersNotes();
    ASSERT_EQ(fichiers.size(), 1u) << "stopped after the teacher being written";
    EXPECT_NE(fichiers[0].find(" - 40.dvr"), std::string::npos) << fichiers[0];
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("TvlFichierGenerationInterrompueExcl"));
}

// A server that refuses the recipients: the message names the teacher and gives the server's
// reply; the file stays written.
TEST_F(TransfertFichiersNotesDemo, UnCourrierRefuseNommeLeProfesseurEtLaReponse) {
    ::essai::EcouteurSmtp ecouteur("refuse");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ChoisirDeuxProfesseurs());
    {
        test::Repondeur<TDialogueTransfertFichiersNotes> r([&](TDialogueTransfertFichiersNotes* d) { RemplirDialogue(d, true, ""); });
        ASSERT_TRUE(CliquerGenererSelection());
    }
    const std::vector<std::string> fichiers = FichiersNotes();
    ASSERT_EQ(fichiers.size(), 1u) << "the first teacher's file, written before its mail was refused";
    std::string refus;
    for (const std::string& m : messages)
        if (m.find(TraduireCle("EcnTransfertClientCourrierNonEnvoyeA")) != std::string::npos) refus = m;
    ASSERT_FALSE(refus.empty()) << essai_coquille::MessagesVus(messages);
    bool nomme = false;
    for (uint32_t p : choisis) nomme = nomme || refus.find(FormaterNomPrenomProfesseur(p, false, true)) != std::string::npos;
    EXPECT_TRUE(nomme) << refus;
    EXPECT_NE(refus.find(win::ProgramPath(fs::path(fichiers[0]).filename().string()).value_or("?")), std::string::npos) << refus;
    EXPECT_NE(refus.find("Message du serveur"), std::string::npos) << refus;
}

// A single file brought back through the list's import button: its analysis shows its owner and
// counts, and Valider merges it; a cut copy shows "corrompu", only Annuler, and nothing is merged.
TEST_F(TransfertFichiersNotesDemo, AnalyseAvantImportEtFichierCoupe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ChoisirDeuxProfesseurs());
    {
        test::Repondeur<TDialogueTransfertFichiersNotes> r([&](TDialogueTransfertFichiersNotes* d) { RemplirDialogue(d, false, ""); });
        ASSERT_TRUE(CliquerGenererSelection());
    }
    const std::vector<std::string> fichiers = FichiersNotes();
    ASSERT_EQ(fichiers.size(), 2u);
    const std::string fichier = fichiers[0];
    MarquerFichierImporte(fichier, 1);
    QPushButton* bouton = f->findChild<QPushButton*>("BtnImporterBase");
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible());
    std::map<std::string, ComptesAttendus> attendus;
    for (uint32_t p : choisis) {
        const std::optional<Professeur> x = LireEnregistrement<Professeur>(UniteProfesseurs(), p);
        ASSERT_TRUE(x);
        attendus[x->Nom.Texte() + " " + x->Prenom.Texte()] = CompterDansLaBase(p);
    }
    std::string proprietaire;
    std::vector<std::string> comptesVus;
    bool analyse = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(fichier)); });
        test::Repondeur<TFicheValidation> validation([&](TFicheValidation* v) {
            analyse = true;
            EXPECT_TRUE(v->BtnValider->isEnabled()) << essai_coquille::MessagesVus(messages);
            EXPECT_TRUE(v->ListeValidation->isVisible());
            EXPECT_EQ(v->ListeValidation->rowCount(), 8);
            proprietaire = win::FromQString(v->ListeValidation->item(0, 1)->text());
            EXPECT_EQ(win::FromQString(v->ListeValidation->item(1, 1)->text()).rfind(TraduireCle("ImpAnalyseLe") + " ", 0), 0u);
            for (int rang = 2; rang < 8; ++rang) comptesVus.push_back(win::FromQString(v->ListeValidation->item(rang, 1)->text()));
            test::SauverImage(v, "analyse-fichier-notes-AD");
            QTest::mouseClick(v->BtnValider, Qt::LeftButton);
        });
        QTest::mouseClick(bouton, Qt::LeftButton);
        TournerJusquAOisivete();
    }
    ASSERT_TRUE(analyse);
    bool proprietaireConnu = false;
    for (uint32_t p : choisis) {
        const std::optional<Professeur> x = LireEnregistrement<Professeur>(UniteProfesseurs(), p);
        if (!x || proprietaire != x->Nom.Texte() + " " + x->Prenom.Texte()) continue;
        proprietaireConnu = true;
    }
    EXPECT_TRUE(proprietaireConnu) << proprietaire;
    ASSERT_TRUE(attendus.count(proprietaire)) << proprietaire;
    const ComptesAttendus& a = attendus.at(proprietaire);
    ASSERT_GT(a.devoirs, 0u) << "a teacher with tests";
    EXPECT_EQ(comptesVus, (std::vector<std::string>{std::to_string(a.devoirs), "0", std::to_string(a.modifies), "0",
                                                    std::to_string(a.notes), std::to_string(a.appreciations)}));
    const std::string fusionne = LireFichierTransfert(fichier);
    ASSERT_GE(fusionne.size(), 48u);
    EXPECT_EQ(uint8_t(fusionne[46]) | (uint8_t(fusionne[47]) << 8), 0) << "validated, merged and marked imported";

    // the cut copy: only Annuler, then the file said cancelled, nothing merged
    const std::string coupe = notes + "/coupe 7.dvr";
    {
        std::ofstream out(coupe, std::ios::binary);
        const std::string entier = LireFichierTransfert(fichiers[1]);
        out << entier.substr(0, entier.size() - 300);
    }
    const std::string avant = LireFichierTransfert(coupe);
    const uint32_t nombre = UniteProfesseurs().Compter();
    messages.clear();
    bool corrompu = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(coupe)); });
        test::Repondeur<TFicheValidation> validation([&](TFicheValidation* v) {
            corrompu = true;
            EXPECT_FALSE(v->BtnValider->isEnabled());
            EXPECT_FALSE(v->ListeValidation->isVisible());
            EXPECT_EQ(win::FromQString(v->LabelMessage1->text()), TraduireCle("ImpAnalyseFichierCorrompu"));
            test::SauverImage(v, "analyse-fichier-notes-corrompu-AD");
            QTest::mouseClick(v->BtnAnnuler, Qt::LeftButton);
        });
        QTest::mouseClick(bouton, Qt::LeftButton);
        TournerJusquAOisivete();
    }
    ASSERT_TRUE(corrompu);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(TraduireCle("TvlTransfertClientEstAnnule")), std::string::npos) << messages.back();
    EXPECT_EQ(LireFichierTransfert(coupe), avant);
    EXPECT_FALSE(fs::exists(notes + "/coupe 7.sem"));
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(UniteProfesseurs().Compter(), nombre);
}

} // namespace
} // namespace tvl
