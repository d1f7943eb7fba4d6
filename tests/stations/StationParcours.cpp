// The program as a user starts it (every module of build/tavelin), with one module more that walks
// its menus once the login is typed and the base named on the command line is open:
//   - first, what the user does with the marks (TAVELIN_ESSAI_TRAVAUX=0 leaves it out): for a few
//     rights, whether the group has it and whether the program shows it ("droit\t<right>\t<0/1>\t<0/1>");
//     a mark typed in the marks grid, saved and read back after the base is opened again
//     ("note\t..."); an appraisal typed on the report cards' entry sheet, read back the same way
//     ("appreciation\t..."); a class's report cards with no printer on the machine, to a PDF file, to the
//     preview and to paper ("bulletins-pdf", "bulletins-apercu", "bulletins-papier"); pictures
//     parcours-<user>-<what>.png; then the base put back as it was;
//   - a picture of each page of the data tab the user sees, its first member chosen, into
//     TAVELIN_ESSAI_ARTEFACTS as parcours-<user>-<page>.png ("image <path>");
//   - every registered command, from the tab where it shows (the pupils page of the data tab, a
//     pupil chosen, for the commands of every tab; the base closed for those shown without a base),
//     one line each: "commande\t<id>\t<caption>\t<verdict>\t<what it did>", the verdict one of
//     masquee, grisee, fenetre, base, vue, etat or RIEN (it did nothing to be seen);
//   - Quit last ("quitter"): the program is expected to end.
// TAVELIN_ESSAI_COMMANDES (ids separated by commas) walks only those commands, without the pictures
// of the data tab. TAVELIN_ESSAI_PROFESSEUR ("service" or "autre") walks them as a teacher on a
// single station: the teacher of the two tests the marks commands act on, or one who teaches
// neither. The start-up's entry window gets the head's entry with the password of
// TAVELIN_ESSAI_CONNEXION; the supervisor gives that teacher a profile that lets him in and saves
// the base; then the program's start-up runs again, as at the next start, and gets the teacher's
// entry (the guest logged in), and each opening of the base asks the teacher: his name typed and
// the password the supervisor put in his file ("professeur\t<role>\t<name>", "professeur-connecte"). The module adds
// a command that does nothing, CmdEssaiParcoursSansEffet, which the walk must find doing nothing.
// Every window a command opens is recorded, then closed: Escape, then its Cancel; a question never
// gets Yes. A command that changed the base has the base put back as it was. A watchdog ends the
// program with "ECHEC" and status 3 when a command holds it for more than a minute.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <atomic>
#include <functional>
#include <cxxabi.h>
#include <typeinfo>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ConnexionEssai.h"
#include "GardeCrochet.h"
#include "admin/DroitsFonctionnels.h"
#include "controls/BoutonsGeneraux.h"
#include "controls/EtatFenetre.h"
#include "controls/Patience.h"
#include "controls/VclSaisie.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/bulletins/EcnAffBulletinClient.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "people/EditeursProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "print/device/ApercuImpression.h"
#include "print/device/VyxPrinter.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/UniteTable.h"
#include "recordstore/Stockage.h"
#include "admin/MotDePasse.h"
#include "app/ApplicationTavelin.h"
#include "app/Boucle.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "objectdb/Traduction.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"

namespace {

using Horloge = std::chrono::steady_clock;
// When the step under way began (a command, or the work between two commands), on the clock.
std::atomic<int64_t> debutEtape{0};
std::string commandeEnCours; // read by the watchdog: written before its clock
std::atomic<bool> commandeLue{false};
constexpr int kChienDeGardeS = 60;
constexpr int32_t kPageListeDevoirs = 5; // the marks tab's page of the tests list

// The two tests the marks commands act on, as the user of the login finds them in the tests list.
std::vector<uint32_t> devoirsParcourus;
// The teacher walked (0: none) and his name, as typed at the teacher's entry.
uint32_t professeurParcouru = 0;
std::string nomProfesseurParcouru;

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

void Signe() { debutEtape = Horloge::now().time_since_epoch().count(); }

void ChienDeGarde() {
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const auto depuis = Horloge::now() - Horloge::time_point(Horloge::duration(debutEtape.load()));
            if (depuis > std::chrono::seconds(kChienDeGardeS)) {
                std::printf("ECHEC chien de garde : une étape dure depuis %d s, pendant %s\n", kChienDeGardeS,
                            commandeLue ? commandeEnCours.c_str() : "?");
                std::fflush(stdout);
                ::_exit(3);
            }
        }
    }).detach();
}

// Turns the loop for about ms milliseconds.
void Attendre(int ms) {
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void Oisivete() {
    essai_coquille::TournerJusquAOisivete();
    Signe();
}

// ---------------------------------------------------------------- the login, typed as a user does

bool professeurVoulu = false; // TAVELIN_ESSAI_PROFESSEUR given
constexpr const char* kMotDePasseProfesseurParcouru = "CRAIE1";

// The login window, and for a teacher's walk the entry window and the teacher's name window, which
// the walk answers itself.
bool EstConnexion(QWidget* w) {
    if (dynamic_cast<tvl::TFicheConnexion*>(w)) return true;
    auto* f = dynamic_cast<tvl::TFicheMotDePasse*>(w);
    return professeurVoulu && f && (f->Mode == tvl::mmChoixEntree || f->Mode == tvl::mmConnexion);
}

// ---------------------------------------------------------------- what a command did

// A window as the report names it: its kind, its title, and for a message its first text.
std::string Decrire(QWidget* w) {
    int statut = 0;
    char* nom = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &statut);
    std::string d = statut == 0 && nom ? nom : w->metaObject()->className();
    std::free(nom);
    const QString titre = w->windowTitle();
    if (!titre.isEmpty()) d += " \"" + titre.toStdString() + "\"";
    // a message's text, else the first text shown
    QString t;
    // the window layer's labels have no meta-object of their own: known by their C++ type
    for (QWidget* enfant : w->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<tvl::vcl::TLabel*>(enfant); l && (l->objectName() == "LabelTexte" || (t.isEmpty() && l->isVisible())))
            t = tvl::win::ToQString(l->Caption());
    for (QLabel* l : w->findChildren<QLabel*>())
        if (t.isEmpty() && l->isVisible()) t = l->text();
    t = t.simplified();
    if (t.size() > 120) t = t.left(120) + "...";
    if (!t.isEmpty()) d += " : " + t.toStdString();
    return d;
}

// Closes the modal windows and menus that show, and while a command runs the windows it opens (a
// chooser turns its own loop without being modal), as a user who declines: Escape first, the
// form's Cancel at the next look, then the window hidden. What shows is written down once.
class Fermeur : public QObject {
public:
    Fermeur() {
        connect(&minuterie_, &QTimer::timeout, this, [this] { Regarder(); });
        minuterie_.start(40);
    }
    std::vector<std::string> Vues;
    std::set<QWidget*> Notees;
    std::set<QWidget*> Laisser; // the windows open before the command
    bool Commande = false;

private:
    QWidget* Cible() const {
        if (QWidget* m = QApplication::activePopupWidget()) return m;
        if (QWidget* m = QApplication::activeModalWidget()) return EstConnexion(m) ? nullptr : m;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || EstConnexion(w) || w->windowType() == Qt::ToolTip) continue;
            if (w->isModal() || (Commande && !Laisser.count(w))) return w;
        }
        return nullptr;
    }
    void Regarder() {
        try {
            Fermer();
        } catch (const std::exception& e) {
            Dire(std::string("ECHEC fermeture : ") + e.what());
        }
    }
    void Fermer() {
        QWidget* m = Cible();
        if (!m) {
            essais_ = 0;
            return;
        }
        if (Notees.insert(m).second) {
            Vues.push_back(Decrire(m));
            Dire("vu\t" + Vues.back());
        }
        if (m != derniere_) {
            derniere_ = m;
            essais_ = 0;
        }
        switch (essais_++) {
        case 0:
            QTest::keyClick(m, Qt::Key_Escape);
            break;
        case 1:
        case 2:
            if (auto* f = dynamic_cast<tvl::vcl::TForm*>(m)) {
                f->SetModalResult(tvl::vcl::mrCancel);
                if (!f->Modal()) f->close();
            } else if (auto* d = qobject_cast<QDialog*>(m)) {
                d->reject();
            } else {
                m->close();
            }
            break;
        default:
            m->hide();
        }
    }
    QTimer minuterie_;
    QPointer<QWidget> derniere_;
    int essais_ = 0;
};
Fermeur* fermeur = nullptr;

// What a command may change where a user sees it.
struct Etat {
    std::set<QWidget*> Fenetres;
    QByteArray Image;
    // Ecrites: a change the shared base's journal has already written to its files
    bool Chargee = false, Modifiee = false, Ecrites = false;
    QString Titre, PressePapiers, Coches;
    int Onglet = 0, Page = -1;
};

Etat Lire() {
    Etat e;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !EstConnexion(w)) e.Fenetres.insert(w);
    tvl::TEcranPrincipal* f = tvl::EcranPrincipal();
    if (f) {
        const QImage image = f->grab().toImage();
        e.Image = QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Md5);
        e.Titre = f->windowTitle();
        for (QAction* a : f->findChildren<QAction*>()) e.Coches += a->isCheckable() ? (a->isChecked() ? '1' : '0') : '-';
    }
    e.Chargee = tvl::BaseChargee();
    e.Modifiee = tvl::BaseModifiee();
    e.Ecrites = tvl::ModificationsEcritesDepuisEnregistrement();
    e.PressePapiers = QApplication::clipboard()->text();
    e.Onglet = tvl::OngletCourant;
    e.Page = tvl::PageDonneesCourante();
    return e;
}

// ---------------------------------------------------------------- a teacher, by the teacher's entry

bool entreeProfesseur = false; // the entry window gets the teacher's entry, not the head's

// The entry window and the teacher's name window, answered as a user does: the head's entry with
// the establishment password of TAVELIN_ESSAI_CONNEXION, or the teacher's entry clicked on its
// round (the rest of its width takes no click); the teacher's name typed, Enter, the password of
// his file, OK.
void RepondreAuxEntrees() {
    const std::string connexion = std::getenv("TAVELIN_ESSAI_CONNEXION") ? std::getenv("TAVELIN_ESSAI_CONNEXION") : "";
    const QString etablissement =
        QString::fromStdString(connexion.find(':') == std::string::npos ? std::string() : connexion.substr(connexion.find(':') + 1));
    auto* repondeur = new QTimer(QCoreApplication::instance());
    QObject::connect(repondeur, &QTimer::timeout, [etablissement] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = dynamic_cast<tvl::TFicheMotDePasse*>(w);
            if (!f || !f->isVisible() || !EstConnexion(f) || f->property("tvlParcoursRepondu").toBool()) continue;
            f->setProperty("tvlParcoursRepondu", true);
            if (f->Mode == tvl::mmConnexion) {
                QTest::keyClicks(f->UserName, tvl::win::ToQString(nomProfesseurParcouru));
                QTest::keyClick(f->UserName, Qt::Key_Return);
                QTest::keyClicks(f->Password, kMotDePasseProfesseurParcouru);
            } else if (entreeProfesseur) {
                QTest::mouseClick(f->RadioEnseignant, Qt::LeftButton, {}, QPoint(8, f->RadioEnseignant->height() / 2));
            } else {
                QTest::keyClicks(f->PasswordEtablissement, etablissement);
            }
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        }
    });
    repondeur->start(20);
}

// Once the walk opens the base again, the teacher walked is the one it asked, or nobody is walked.
bool ProfesseurRevenu() { return professeurParcouru == 0 || tvl::ProfesseurConnecte == professeurParcouru; }

// ---------------------------------------------------------------- the base, put back as it was

std::string cheminBase;       // as the system names it
std::string cheminProgramme;  // as the program names it (its code page)
std::unique_ptr<QTemporaryDir> intacte; // removed as the program ends
QString titreBase; // the main window's title with the base open

// The files of the base (its main file's name with any extension) in a folder.
QFileInfoList FichiersBase(const QString& dossier) {
    return QDir(dossier).entryInfoList({QFileInfo(QString::fromStdString(cheminBase)).completeBaseName() + ".*"}, QDir::Files);
}

void GarderBase() {
    intacte = std::make_unique<QTemporaryDir>();
    for (const QFileInfo& fi : FichiersBase(QFileInfo(QString::fromStdString(cheminBase)).absolutePath()))
        QFile::copy(fi.absoluteFilePath(), intacte->filePath(fi.fileName()));
}

bool RemettreBase() {
    if (tvl::BaseChargee()) tvl::FermerBase();
    Oisivete();
    const QDir dossier = QFileInfo(QString::fromStdString(cheminBase)).absoluteDir();
    for (const QFileInfo& fi : dossier.entryInfoList(QDir::Files)) QFile::remove(fi.absoluteFilePath());
    for (const QFileInfo& fi : FichiersBase(intacte->path())) QFile::copy(fi.absoluteFilePath(), dossier.filePath(fi.fileName()));
    const bool ok = tvl::OuvrirBase(cheminProgramme, false);
    Oisivete();
    return ok && tvl::BaseChargee() && ProfesseurRevenu();
}

// The program started again, as at the next start: the base closed, the start-up's entry window
// answered with the teacher's entry, then the base opened as the command line opens it, which asks
// the teacher. The main window then shows the tabs his rights open.
bool EntrerEnProfesseur() {
    if (!tvl::FermerBaseApresConfirmation()) return false;
    Oisivete();
    tvl::FermerFichierProfils();
    entreeProfesseur = true;
    const bool entre = tvl::ConnecterEtChoisirModeAcces({}) && tvl::CodeUtilisateurCourant == tvl::kCodeInvite;
    const bool ouverte = entre && tvl::OuvrirBase(cheminProgramme, false);
    Oisivete();
    const bool connecte = ouverte && tvl::BaseChargee() && tvl::ProfesseurConnecte == professeurParcouru;
    Dire(std::string(connecte ? "professeur-connecte\t" : "ECHEC professeur non connecte\t") + tvl::CodeUtilisateurCourant + "\t" +
         std::to_string(tvl::ProfesseurConnecte));
    return connecte;
}

// ---------------------------------------------------------------- the walk

std::string utilisateur;

// The tab where a command shows with a base open; 0 for a command shown only without a base.
int OngletDe(const tvl::TCommandeCoquille& c) {
    if (c.Onglets == 0) return tvl::kOngletDonnees;
    for (int t = 1; t < tvl::kNombreOnglets; ++t)
        if ((c.Onglets & (1u << t)) && tvl::RegistreCoquille().OngletEnregistre(t)) return t;
    return 0;
}

// A page of the data tab, the first member of its list chosen with the mouse.
void ChoisirPremier(int page) {
    tvl::SelectionnerOnglet(tvl::kOngletDonnees, page, true);
    Oisivete();
    tvl::TFicheDonnees* f = tvl::FicheDonnees();
    if (!f || tvl::PageDonneesCourante() != page) return;
    for (QWidget* w : f->Panels[page]->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* liste = dynamic_cast<tvl::TVyxSortedStringList*>(w)) {
            if (liste->Liste->RowCount() <= liste->Liste->FixedRows()) return;
            tvl::vcl::TRect r;
            liste->RectangleCellule(0, liste->Liste->FixedRows(), r);
            QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            break;
        }
        if (auto* liste = qobject_cast<QListWidget*>(w); liste && liste->count() > 0) {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
            break;
        }
    }
    Oisivete();
}

// The marks tab's tests list, shown; false where the user has no tab.
bool ListeDesDevoirs() {
    tvl::SelectionnerOnglet(tvl::kOngletNotes, kPageListeDevoirs, true);
    Oisivete();
    return tvl::OngletCourant == tvl::kOngletNotes && tvl::ListeDevoirsAffichee() && tvl::FicheListeDevoir;
}

// The two tests the marks commands act on: the first two of the list that may change, as the user
// of the login finds them ("devoirs\t<test>\t<its teacher>..."); none without the marks tab.
void RetenirDevoirs() {
    devoirsParcourus.clear();
    std::string ligne = "devoirs";
    if (ListeDesDevoirs())
        for (const tvl::LigneListeDevoir& l : tvl::ListeDevoirs().Lignes)
            if (devoirsParcourus.size() < 2 && tvl::DevoirModifiable(l.Devoir)) {
                devoirsParcourus.push_back(l.Devoir);
                ligne += "\t" + std::to_string(l.Devoir) + "\t" + std::to_string(l.Professeur);
            }
    Dire(ligne);
}

// The tests list, those two tests chosen with the mouse where it shows them, the second with Ctrl:
// what its commands act on. Nothing chosen where the user has no tab or the list hides them.
void ChoisirDeuxDevoirs() {
    if (!ListeDesDevoirs()) return;
    tvl::TVyxSortedStringList* s = tvl::FicheListeDevoir->ListeDesDevoirs;
    const int col = s->LirePositionAfficheeColonne(s->LireNumeroColonne("ColMatiereDuDevoir")) - 1;
    bool premier = true;
    for (uint32_t devoir : devoirsParcourus) {
        const int ligne = tvl::LigneDuDevoir(devoir);
        if (ligne == 0) continue;
        tvl::vcl::TRect r;
        s->Liste->RectangleCellule(col, ligne - 1 + s->Liste->FixedRows(), r);
        QTest::mouseClick(s->Liste->Client(), Qt::LeftButton, premier ? Qt::NoModifier : Qt::ControlModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        premier = false;
        Oisivete();
    }
}

// The report cards' entry sheet; on arriving, the view by service of the classes chosen with its
// button, so that the view the sheet opens on is one its menu may still choose. Already there, the
// view stays the one the last command chose.
void ArriverSurLaSaisieDesBulletins() {
    if (tvl::OngletCourant == tvl::kOngletBulletins && tvl::FicheBulletins && tvl::FicheBulletins->PageCourante == tvl::kPageBulletinsSaisie)
        return;
    tvl::SelectionnerOnglet(tvl::kOngletBulletins, tvl::kPageBulletinsSaisie, true);
    Oisivete();
    tvl::TFicheAffichageSaisieBulletin* choix = tvl::FicheAffichageSaisieBulletin;
    if (tvl::OngletCourant == tvl::kOngletBulletins && choix && choix->BtnAffListeParClasse->isVisible())
        QTest::mouseClick(choix->BtnAffListeParClasse, Qt::LeftButton);
}

// The base as it was, on the tab (0: no base; on the data tab, the page; on the marks tab, the
// tests list and two of its tests; on the report cards' tab, the entry sheet).
bool Contexte(int onglet, int page = tvl::kPageEleves) {
    if (onglet == 0) {
        if (tvl::BaseChargee()) tvl::FermerBase();
        Oisivete();
        return !tvl::BaseChargee();
    }
    // another base (a new one made, another opened) or this one changed: back to the base as it was
    if (!tvl::BaseChargee() || tvl::BaseModifiee() || tvl::ModificationsEcritesDepuisEnregistrement() ||
        tvl::EcranPrincipal()->windowTitle() != titreBase) {
        if (!RemettreBase()) return false;
    }
    if (onglet == tvl::kOngletDonnees) ChoisirPremier(page);
    else if (onglet == tvl::kOngletNotes) ChoisirDeuxDevoirs();
    else if (onglet == tvl::kOngletBulletins) ArriverSurLaSaisieDesBulletins();
    else tvl::SelectionnerOnglet(onglet, 0, true);
    Oisivete();
    return tvl::BaseChargee();
}

const char* kNomsPages[] = {"matieres",         "professeurs", "classes",     "groupes",     "eleves",
                            "responsables",     "maitres-de-stage", "personnels", "inspecteurs", "cours"};

void Images() {
    const QString dossier = qEnvironmentVariable("TAVELIN_ESSAI_ARTEFACTS");
    if (dossier.isEmpty()) return;
    QDir().mkpath(dossier);
    for (int p = 0; p < tvl::kNombrePagesDonnees; ++p) {
        ChoisirPremier(p);
        tvl::TFicheDonnees* f = tvl::FicheDonnees();
        if (!f || !f->PageVisible(p) || tvl::PageDonneesCourante() != p) continue;
        Attendre(100);
        const QString png = dossier + QString("/parcours-%1-%2.png").arg(QString::fromStdString(utilisateur), kNomsPages[p]);
        tvl::EcranPrincipal()->grab().save(png, "PNG");
        Dire("image " + png.toStdString());
    }
}

std::string Ligne(const tvl::TCommandeCoquille& c, const std::string& verdict, const std::string& detail) {
    QString libelle = c.Libelle.empty() ? QString() : QString::fromStdString(tvl::TraduireCle(c.Libelle));
    if (tvl::TFicheMenus* m = tvl::FicheMenus(); m && m->Action(c.Id)) libelle = m->Action(c.Id)->text();
    libelle.remove('&');
    return "commande\t" + c.Id + "\t" + libelle.toStdString() + "\t" + verdict + "\t" + detail;
}

// One command run by its menu entry, as a click on it does, and what it did.
void Essayer(const tvl::TCommandeCoquille& c) {
    tvl::TFicheMenus* menus = tvl::FicheMenus();
    QAction* a = menus->Action(c.Id);
    if (!a) return Dire(Ligne(c, "hors-menu", c.Menu.empty() ? "sans menu" : "sans entree"));
    const int onglet = OngletDe(c);
    if (onglet == 0 && !(c.Onglets & 1u)) return Dire(Ligne(c, "masquee", "sur aucun onglet inscrit"));
    // on the data tab, the pupils page first, then each other page the user sees, until it is enabled
    std::vector<int> pages = {tvl::kPageEleves};
    if (onglet == tvl::kOngletDonnees)
        for (int p = 0; p < tvl::kNombrePagesDonnees; ++p)
            if (p != tvl::kPageEleves && tvl::FicheDonnees() && tvl::FicheDonnees()->PageVisible(p)) pages.push_back(p);
    std::string ou;
    for (int page : pages) {
        if (!Contexte(onglet, page)) return Dire(Ligne(c, "ECHEC", "la base ne s'est pas rouverte"));
        menus->ActualiserCommandes();
        if (!a->isVisible()) return Dire(Ligne(c, "masquee", ""));
        if (a->isEnabled()) {
            if (onglet == tvl::kOngletDonnees) ou = std::string("page ") + kNomsPages[page] + " : ";
            break;
        }
    }
    if (!a->isEnabled()) return Dire(Ligne(c, "grisee", onglet == tvl::kOngletDonnees ? "sur chaque page" : ""));
    // the families' slot: its first entry stands for it
    if (a == menus->MarqueurFamillesDebut) {
        const QList<QAction*> entrees = qobject_cast<QMenu*>(a->parent())->actions();
        const qsizetype i = entrees.indexOf(a) + 1;
        if (i >= entrees.size() || entrees[i] == menus->MarqueurFamillesFin) return Dire(Ligne(c, "masquee", "aucune famille"));
        a = entrees[i];
    }
    commandeLue = false;
    commandeEnCours = c.Id;
    commandeLue = true;
    Dire("debut\t" + c.Id);
    const Etat avant = Lire();
    fermeur->Commande = true;
    fermeur->Vues.clear();
    fermeur->Notees.clear();
    fermeur->Laisser = avant.Fenetres;
    Signe();
    a->trigger();
    Oisivete();
    Attendre(150);
    Oisivete();
    const Etat apres = Lire();
    fermeur->Commande = false;
    std::string detail = ou;
    // the windows left open: written down, then closed
    for (QWidget* w : apres.Fenetres)
        if (!avant.Fenetres.count(w)) {
            if (fermeur->Notees.insert(w).second) fermeur->Vues.push_back(Decrire(w));
            w->close();
        }
    for (size_t i = 0; i < fermeur->Vues.size(); ++i) detail += (i ? " | " : "") + fermeur->Vues[i];
    if (!fermeur->Vues.empty()) Dire(Ligne(c, "fenetre", detail));
    else if (apres.Chargee != avant.Chargee || apres.Modifiee != avant.Modifiee || apres.Ecrites != avant.Ecrites || apres.Titre != avant.Titre)
        Dire(Ligne(c, "base", ou + "chargee " + std::to_string(avant.Chargee) + "->" + std::to_string(apres.Chargee) + ", modifiee " +
                                   std::to_string(avant.Modifiee) + "->" + std::to_string(apres.Modifiee) + ", ecrite " +
                                   std::to_string(avant.Ecrites) + "->" + std::to_string(apres.Ecrites) + ", titre " + apres.Titre.toStdString()));
    else if (apres.Onglet != avant.Onglet || apres.Page != avant.Page || apres.Image != avant.Image)
        Dire(Ligne(c, "vue", ou + "onglet " + std::to_string(avant.Onglet) + "->" + std::to_string(apres.Onglet) + ", page " +
                                  std::to_string(avant.Page) + "->" + std::to_string(apres.Page)));
    else if (apres.Coches != avant.Coches || apres.PressePapiers != avant.PressePapiers)
        Dire(Ligne(c, "etat", ou + (apres.PressePapiers != avant.PressePapiers ? "presse-papiers" : "coche")));
    else
        Dire(Ligne(c, "RIEN", ou));
    Oisivete();
}

// ---------------------------------------------------------------- the user's work: rights, a mark, the report cards

// A picture of a window for the user: TAVELIN_ESSAI_ARTEFACTS/parcours-<user>-<name>.png.
void Photo(QWidget* w, const char* nom) {
    const QString dossier = qEnvironmentVariable("TAVELIN_ESSAI_ARTEFACTS");
    if (dossier.isEmpty() || !w) return;
    QDir().mkpath(dossier);
    const QString png = dossier + QString("/parcours-%1-%2.png").arg(QString::fromStdString(utilisateur), nom);
    w->grab().save(png, "PNG");
    Dire("image " + png.toStdString());
}

// Answers the windows a step opens, as the user would: each visible top-level window is given once
// to the handler, which answers it or declines (false); a declined modal window is written down
// ("vu") and closed with Escape, then its Cancel.
class Reponses : public QObject {
public:
    explicit Reponses(std::function<bool(QWidget*)> f) : f_(std::move(f)) {
        connect(&minuterie_, &QTimer::timeout, this, [this] { Regarder(); });
        minuterie_.start(30);
    }
    std::vector<std::string> Vues;

private:
    void Regarder() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || EstConnexion(w) || w->windowType() == Qt::ToolTip || w == tvl::EcranPrincipal()) continue;
            // a wait window is the work under way: never declined
            if (dynamic_cast<tvl::TFenetreAttente*>(w)) continue;
            if (w->property("tvlParcoursVu").toBool()) {
                // declined and still there
                if (w->isModal() && refusees_.count(w)) {
                    if (auto* f = dynamic_cast<tvl::vcl::TForm*>(w)) f->SetModalResult(tvl::vcl::mrCancel);
                    else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                    else w->close();
                }
                continue;
            }
            w->setProperty("tvlParcoursVu", true);
            Vues.push_back(Decrire(w));
            if (f_(w)) return;
            if (!w->isModal()) continue;
            Dire("vu\t" + Vues.back());
            refusees_.insert(w);
            QTest::keyClick(w, Qt::Key_Escape);
            return;
        }
    }
    std::function<bool(QWidget*)> f_;
    std::set<QWidget*> refusees_;
    QTimer minuterie_;
};

// What the user sees for the rights the administrator ticks: one line per right probed,
// "droit\t<right>\t<ticked 0/1>\t<seen 0/1>".
void Droits() {
    if (!Contexte(tvl::kOngletDonnees)) return Dire("ECHEC droits : la base ne s'est pas rouverte");
    tvl::TDroitsFonctionnels d;
    tvl::LireDroitsUtilisateurCourant(d);
    tvl::TEcranPrincipal* f = tvl::EcranPrincipal();
    auto page = [](int p) { return tvl::FicheDonnees() && tvl::FicheDonnees()->PageVisible(p); };
    struct Sonde {
        tvl::Droit Droit;
        const char* Nom;
        std::function<bool()> Vu;
    };
    const Sonde sondes[] = {
        // the marks tab: its button, and the tab itself when asked for
        {tvl::Droit::SBAccesNoteResultat, "SBAccesNoteResultat",
         [f] {
             const bool bouton = f->BoutonsGeneraux->Bouton(tvl::kOngletNotes).Visible();
             tvl::SelectionnerOnglet(tvl::kOngletNotes, 0, true);
             Oisivete();
             const bool onglet = tvl::OngletCourant == tvl::kOngletNotes;
             tvl::SelectionnerOnglet(tvl::kOngletDonnees, tvl::kPageEleves, true);
             Oisivete();
             return bouton && onglet;
         }},
        // the teachers' list offers their files' columns (address, town...)
        {tvl::Droit::SBAccesFicheProfesseur, "SBAccesFicheProfesseur",
         [] {
             ChoisirPremier(tvl::kPageProfesseurs);
             tvl::TFicheDonnees* donnees = tvl::FicheDonnees();
             if (!donnees || tvl::PageDonneesCourante() != tvl::kPageProfesseurs) return false;
             for (QWidget* w : donnees->Panels[tvl::kPageProfesseurs]->findChildren<QWidget*>())
                 if (auto* liste = dynamic_cast<tvl::TVyxSortedStringList*>(w); liste && liste->isVisible() && liste->LireNumeroColonne("ColProfVille") > 0)
                     return true;
             return false;
         }},
        {tvl::Droit::SBAccesListePersonnel, "SBAccesListePersonnel", [page] { return page(tvl::kPagePersonnels); }},
        // the print command on the report cards' printing sheet
        {tvl::Droit::SBImpBull, "SBImpBull",
         [] {
             tvl::SelectionnerOnglet(tvl::kOngletBulletins, tvl::kPageBulletinsImpression, true);
             Oisivete();
             tvl::FicheMenus()->ActualiserCommandes();
             QAction* a = tvl::FicheMenus()->Action("PrintBtn");
             const bool actif = a && a->isVisible() && a->isEnabled();
             tvl::SelectionnerOnglet(tvl::kOngletDonnees, tvl::kPageEleves, true);
             Oisivete();
             return actif;
         }},
    };
    for (const Sonde& s : sondes) Dire(std::string("droit\t") + s.Nom + "\t" + (d[s.Droit] ? "1" : "0") + "\t" + (s.Vu() ? "1" : "0"));
}

// The first row of a sorted list clicked with the mouse.
void CliquerLigne(tvl::TVyxSortedStringList* l, int ligne) {
    tvl::vcl::TRect r;
    l->RectangleCellule(0, ligne, r);
    QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    Oisivete();
}

// The mark of the pupil for the test, as the base holds it (0xFFFF: none).
tvl::TNote NoteEnBase(uint32_t devoir, uint32_t eleve) {
    return tvl::NotesDEleveChercher(devoir, eleve) ? tvl::NoteDEleveCourante().Note : tvl::kNoteSansValeurEncore;
}

// The base saved by its menu entry, as the user saves it, closed and opened again; false when it
// did not open again.
bool EnregistrerEtRouvrir() {
    tvl::FicheMenus()->ActualiserCommandes();
    if (QAction* enregistrer = tvl::FicheMenus()->Action("CmdEnregistrer"); enregistrer && enregistrer->isEnabled()) enregistrer->trigger();
    Oisivete();
    tvl::FermerBase();
    Oisivete();
    const bool rouverte = tvl::OuvrirBase(cheminProgramme, false);
    Oisivete();
    return rouverte && tvl::BaseChargee() && ProfesseurRevenu();
}

// Answers the in-place editors a double click opens: the first one gets the typing, each next one
// (Enter opens the next cell) is left with Escape. Counts them.
class Frappe {
public:
    // taper: what the first `nombre` editors get; the next ones are left with Escape
    Frappe(std::function<QWidget*()> champ, std::function<void(QWidget*)> taper, int nombre = 1)
        : champ_(std::move(champ)), taper_(std::move(taper)) {
        QObject::connect(&minuterie_, &QTimer::timeout, [this, nombre] {
            QWidget* champ = champ_();
            if (!champ || !champ->isVisible() || champ->property("tvlParcoursTape").toBool()) return;
            champ->setProperty("tvlParcoursTape", true);
            if (Editeurs++ < nombre) taper_(champ);
            else QTest::keyClick(champ, Qt::Key_Escape);
        });
        minuterie_.start(5);
    }
    int Editeurs = 0;

private:
    std::function<QWidget*()> champ_;
    std::function<void(QWidget*)> taper_;
    QTimer minuterie_;
};

// A mark typed in the marks grid: the entry by class, the first class, its first service with
// tests, a double click on the first pupil's mark of the first test, "7,25" typed and Enter, then
// "a" (absent) and Enter in the cell below. Then saved, the base closed and opened again, and the
// marks read back: "note\t<saisie|refusee|cachee>\t<before>\t<after>\t<read back>" and
// "absent\t<before>\t<after>\t<read back>" (raw values).
void Note() {
    if (!Contexte(tvl::kOngletDonnees)) return Dire("ECHEC note : la base ne s'est pas rouverte");
    tvl::SelectionnerOnglet(tvl::kOngletNotes, 2, true);
    Oisivete();
    if (tvl::OngletCourant != tvl::kOngletNotes) return Dire("note\tcachee\t\t\t");
    tvl::TFicheListeRessources* classes = tvl::FicheListeClasses();
    if (!classes || classes->Liste->count() == 0) return Dire("ECHEC note : pas de liste des classes");
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    Oisivete();
    if (!tvl::FicheListeServicesSelection || !tvl::FicheAffichageNote) return Dire("ECHEC note : pas de choix des services");
    tvl::TVyxSortedStringList* services = tvl::FicheListeServicesSelection->ListeServicesSelection;
    for (int k = services->Liste->FixedRows(); k < services->Liste->RowCount(); ++k) {
        CliquerLigne(services, k);
        if (!tvl::FicheAffichageNote->Grille.Colonnes.empty() && !tvl::FicheAffichageNote->Grille.Lignes.empty()) break;
    }
    tvl::TFicheAffichageNote* e = tvl::FicheAffichageNote;
    if (e->Grille.Colonnes.empty() || e->Grille.Lignes.empty()) return Dire("ECHEC note : aucun service avec des devoirs");
    // the first pupil shown: the grid's order is not the records'
    const size_t premier = e->Grille.Ordre.empty() ? 0 : e->Grille.Ordre[0];
    const uint32_t devoir = e->Grille.Colonnes[0].Devoir, eleve = e->Grille.Lignes[premier].Eleve;
    const tvl::TNote avant = NoteEnBase(devoir, eleve);
    // the pupil below, whose cell Enter opens next: "a" typed there, for absent
    const size_t second = e->Grille.Ordre.size() > 1 ? e->Grille.Ordre[1] : premier;
    const uint32_t absent = e->Grille.Lignes[second].Eleve;
    const tvl::TNote avantAbsent = NoteEnBase(devoir, absent);
    Reponses reponses([&](QWidget*) { return false; });
    // the mark typed in the first editor, "a" in the one Enter opens below; the third is left
    int tapes = 0;
    Frappe frappe([] { return tvl::ChampSaisieNote.data(); }, [&tapes](QWidget* champ) {
        QTest::keyClicks(champ, tapes++ == 0 ? "7,25" : "a");
        QTest::keyClick(champ, Qt::Key_Return);
    }, second != premier ? 2 : 1);
    tvl::TVyxStringList* liste = e->ListeEleves->Liste;
    const int col = liste->LirePositionAfficheeColonne(e->NumeroPremiereColonneDevoir()) - 1;
    const tvl::vcl::TRect r = liste->CalculerRectangleCellule(col, e->LigneGrilleDe(premier));
    QTest::mouseDClick(liste->Client(), Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    Oisivete();
    Attendre(300);
    Oisivete();
    const tvl::TNote apres = NoteEnBase(devoir, eleve), apresAbsent = NoteEnBase(devoir, absent);
    Photo(tvl::EcranPrincipal(), "notes");
    for (const std::string& v : reponses.Vues) Dire("vu\t" + v);
    // saved as the user saves, then read back from the files
    const bool rouverte = EnregistrerEtRouvrir();
    const tvl::TNote relue = rouverte ? NoteEnBase(devoir, eleve) : tvl::kNoteSansValeurEncore;
    const tvl::TNote relueAbsent = rouverte ? NoteEnBase(devoir, absent) : tvl::kNoteSansValeurEncore;
    Dire("absent\t" + std::to_string(avantAbsent) + "\t" + std::to_string(apresAbsent) + "\t" + std::to_string(relueAbsent));
    Dire("note\t" + std::string(apres != avant ? "saisie" : "refusee") + "\t" + std::to_string(avant) + "\t" + std::to_string(apres) +
         "\t" + std::to_string(relue));
}

// What the user types; the test expects it back as it stands.
constexpr const char* kAppreciationTapee = "Travail s\xC3\xA9rieux, des progr\xC3\xA8s \xC3\xA0 l'oral.";

// The pupil's appraisal of the first block in the base, as the program names it; "-" without one.
std::string AppreciationEnBase(uint32_t service, uint32_t eleve, uint32_t classe, uint32_t periode) {
    if (!tvl::AppreciationTrouver(service, eleve, 1, classe, periode)) return "-";
    const tvl::Appreciation& a = tvl::AppreciationCourante();
    if (a.Supprime || a.Eleve != eleve || a.Service != service || a.Genre != 1 || a.Classe != classe || a.Periode != periode) return "-";
    return tvl::win::ToQString(a.Texte.Texte()).toStdString();
}

// An appraisal typed as a teacher types it on the report cards' entry sheet: the view by service
// of the classes chosen by its button, the first class, its first service with pupils, a double
// click on the first pupil's first appraisal, the text typed over the old one and Enter. Then
// saved, the base closed and opened again, and the appraisal read back:
// "appreciation\t<saisie|refusee|cachee>\t<before>\t<after>\t<read back>" (texts in UTF-8).
void Appreciation() {
    if (!RemettreBase() || !Contexte(tvl::kOngletDonnees)) return Dire("ECHEC appreciation : la base ne s'est pas rouverte");
    tvl::SelectionnerOnglet(tvl::kOngletBulletins, tvl::kPageBulletinsSaisie, true);
    Oisivete();
    tvl::TFicheAffichageSaisieBulletin* choix = tvl::FicheAffichageSaisieBulletin;
    if (tvl::OngletCourant != tvl::kOngletBulletins || !tvl::FicheBulletins ||
        tvl::FicheBulletins->PageCourante != tvl::kPageBulletinsSaisie || !choix || !choix->BtnAffListeParClasse->isVisible())
        return Dire("appreciation\tcachee\t\t\t");
    QTest::mouseClick(choix->BtnAffListeParClasse, Qt::LeftButton);
    Oisivete();
    tvl::TFicheListeRessources* classes = tvl::FicheListeClasses();
    if (!classes || classes->Liste->count() == 0) return Dire("ECHEC appreciation : pas de liste des classes");
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    Oisivete();
    tvl::TFicheBulletinClient* f = tvl::FicheBulletinClient;
    if (!tvl::FicheListeServicesSelection || !f || !tvl::SaisieBulletinClientAffichee())
        return Dire("ECHEC appreciation : pas de saisie par service");
    tvl::TVyxSortedStringList* services = tvl::FicheListeServicesSelection->ListeServicesSelection;
    for (int k = services->Liste->FixedRows(); k < services->Liste->RowCount(); ++k) {
        CliquerLigne(services, k);
        if (!f->Contexte.Lignes.empty() && f->Contexte.Lignes[0].BlocsActifs[0]) break;
    }
    if (f->Contexte.Lignes.empty() || !f->Contexte.Lignes[0].BlocsActifs[0]) return Dire("ECHEC appreciation : aucun service avec des eleves");
    const tvl::LigneBulletinClient ligne = f->Contexte.Lignes[0];
    // the grid follows the class clicked, and the list of the classes leaves it in view
    std::string classeGrille;
    if (tvl::StockageAllerAuRecord(tvl::UniteClasses().Table(), ligne.Classe)) classeGrille = tvl::ClasseCourante().Nom.Texte();
    const QRect grille(f->PanelBulletinClient->mapTo(tvl::EcranPrincipal(), QPoint(0, 0)), f->PanelBulletinClient->size());
    const QRect cadreClasses(classes->mapTo(tvl::EcranPrincipal(), QPoint(0, 0)), classes->size());
    Dire("appreciation-ecran\t" + classes->Liste->item(0)->text().toStdString() + "\t" + tvl::win::ToQString(classeGrille).toStdString() +
         "\t" + (grille.intersects(cadreClasses) ? "couverte" : "visible"));
    const uint32_t periode = tvl::AffichagePeriodes.PeriodeAffichee;
    const std::string avant = AppreciationEnBase(ligne.Service, ligne.EleveRecord, ligne.Classe, periode);
    int assistants = 0;
    // the appraisal assistant, open by default, is left for typing by its button
    Reponses reponses([&](QWidget* w) {
        auto* a = dynamic_cast<tvl::TFicheAppreciation*>(w);
        if (!a) return false;
        ++assistants;
        QTimer::singleShot(0, [a] { QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton); });
        return true;
    });
    // the text typed over the old one in the first editor; the next one Enter opens is left
    Frappe frappe([] { return static_cast<QWidget*>(tvl::ChampSaisieTexteRiche.data()); }, [](QWidget* champ) {
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        // key by key: the accented letters have no key of their own on the test's keyboard
        for (const QChar ch : QString::fromUtf8(kAppreciationTapee)) {
            if (ch.unicode() < 128) QTest::keyClick(champ, char(ch.unicode()));
            else QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QTest::keyClick(champ, Qt::Key_Return);
    });
    tvl::TVyxStringList* liste = f->ListeBulletinClient->Liste;
    const int col = liste->LirePositionAfficheeColonne(liste->LireNumeroColonne("ColAffichageAppreciation1")) - 1;
    const tvl::vcl::TRect r = liste->CalculerRectangleCellule(col, f->GrilleDeLigne(0));
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseDClick(liste->Client(), Qt::LeftButton, Qt::NoModifier, centre);
    // the editor's loop ran inside the second press: its release went to the closed editor
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) QTest::mouseRelease(liste->Client(), Qt::LeftButton, Qt::NoModifier, centre);
    Oisivete();
    Attendre(300);
    Oisivete();
    const std::string apres = AppreciationEnBase(ligne.Service, ligne.EleveRecord, ligne.Classe, periode);
    Photo(tvl::EcranPrincipal(), "appreciation");
    for (const std::string& v : reponses.Vues) Dire("vu\t" + v);
    Dire("appreciation-editeurs\t" + std::to_string(frappe.Editeurs) + "\t" + std::to_string(assistants));
    // saved as the user saves, then read back from the files
    const bool rouverte = EnregistrerEtRouvrir();
    const std::string relue = rouverte ? AppreciationEnBase(ligne.Service, ligne.EleveRecord, ligne.Classe, periode) : "?";
    Dire("appreciation\t" + std::string(apres != avant ? "saisie" : "refusee") + "\t" + avant + "\t" + apres + "\t" + relue);
}

// A class's report cards from the print command, with no printer on the machine: to a PDF file
// ("bulletins-pdf\t<path>"), to the preview ("bulletins-apercu\t<previews seen>"), and to paper
// ("bulletins-papier\t<the message shown>"); "bulletins\tgrisee" when the command is refused.
void Bulletins() {
    ::essai::GardeCrochet<tvl::OperationsImprimantesSysteme> systeme(tvl::SystemeImprimante);
    tvl::SystemeImprimante.Lister = [] { return std::vector<std::string>{}; };
    tvl::SystemeImprimante.ParDefaut = [] { return std::string(); };
    tvl::LibererVyxPrinter();
    if (!RemettreBase() || !Contexte(tvl::kOngletDonnees)) return Dire("ECHEC bulletins : la base ne s'est pas rouverte");
    tvl::SelectionnerOnglet(tvl::kOngletBulletins, tvl::kPageBulletinsImpression, true);
    Oisivete();
    tvl::TFicheListeRessources* classes = tvl::FicheListeClasses();
    if (classes && classes->Liste->count() > 0)
        QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    Oisivete();
    Photo(tvl::EcranPrincipal(), "bulletins-feuille");
    tvl::FicheMenus()->ActualiserCommandes();
    QAction* imprimer = tvl::FicheMenus()->Action("PrintBtn");
    if (!imprimer || !imprimer->isVisible() || !imprimer->isEnabled()) return Dire("bulletins\tgrisee");
    const QString dossier = qEnvironmentVariable("TAVELIN_ESSAI_ARTEFACTS");
    const QString pdf = (dossier.isEmpty() ? QDir::tempPath() : dossier) + QString("/parcours-%1-bulletins.pdf").arg(QString::fromStdString(utilisateur));
    QFile::remove(pdf);
    // the PDF: the dialog's "Enregistrer en PDF", the file's name typed in the file dialog
    {
        Reponses r([&](QWidget* w) {
            if (auto* d = dynamic_cast<tvl::TFicheParamImpListeBulletin*>(w)) {
                Photo(d, "bulletins-dialogue");
                QTimer::singleShot(0, [d] { QTest::mouseClick(d->BtnPdf, Qt::LeftButton); });
                return true;
            }
            if (auto* fichier = dynamic_cast<QFileDialog*>(w)) {
                QTimer::singleShot(0, [fichier, pdf] {
                    auto* nom = fichier->findChild<QLineEdit*>("fileNameEdit");
                    if (!nom) return fichier->reject();
                    nom->setText(pdf);
                    QTest::keyClick(nom, Qt::Key_Return);
                });
                return true;
            }
            return false;
        });
        Signe();
        imprimer->trigger();
        Oisivete();
        for (const std::string& v : r.Vues) Dire("vu\t" + v);
    }
    Dire("bulletins-pdf\t" + std::string(QFileInfo::exists(pdf) ? pdf.toStdString() : ""));
    // the preview, then the dialog shown again, closed
    int apercus = 0, dialogues = 0;
    {
        Reponses r([&](QWidget* w) {
            if (auto* d = dynamic_cast<tvl::TFicheParamImpListeBulletin*>(w)) {
                const bool premier = dialogues++ == 0;
                QTimer::singleShot(0, [d, premier] { QTest::mouseClick(premier ? d->BtnPrevoir : d->BtnAnnuler, Qt::LeftButton); });
                return true;
            }
            if (auto* p = dynamic_cast<tvl::TFichePrevoir*>(w)) {
                if (apercus++ == 0) Photo(p, "bulletins-apercu");
                QTimer::singleShot(0, [p] { QTest::mouseClick(p->BtnTerminer, Qt::LeftButton); });
                return true;
            }
            return false;
        });
        Signe();
        tvl::FicheMenus()->ActualiserCommandes();
        imprimer->trigger();
        Oisivete();
    }
    Dire("bulletins-apercu\t" + std::to_string(apercus));
    // paper: the message that says how to add a printer, and the dialog left open for the rest
    std::string message;
    {
        Reponses r([&](QWidget* w) {
            if (auto* d = dynamic_cast<tvl::TFicheParamImpListeBulletin*>(w)) {
                QTimer::singleShot(0, [d] {
                    QTest::mouseClick(d->BtnValider, Qt::LeftButton);
                    QTimer::singleShot(200, [d] { QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton); });
                });
                return true;
            }
            if (w->isModal() && message.empty()) {
                message = Decrire(w);
                Photo(w, "bulletins-sans-imprimante");
            }
            return false;
        });
        Signe();
        tvl::FicheMenus()->ActualiserCommandes();
        imprimer->trigger();
        Oisivete();
    }
    Dire("bulletins-papier\t" + message);
    tvl::LibererVyxPrinter();
}

// What each user does, before the commands are walked: the base put back as it was after.
void Travaux() {
    Droits();
    Note();
    Appreciation();
    Bulletins();
    if (!RemettreBase()) Dire("ECHEC la base ne s'est pas rouverte");
}

// The teacher of TAVELIN_ESSAI_PROFESSEUR: "service", the teacher of the first test walked;
// "autre", the first teacher of the base who teaches neither test. The user of the login gives him
// the second profile of the base, which lets a teacher in, as the teachers' profiles page does, and a
// password in his file, as its editor takes it (without one nothing opens his entry), and saves the
// base: what the walk puts back is then the base with that profile.
bool PreparerProfesseur(const QString& role) {
    std::set<uint32_t> siens;
    for (uint32_t d : devoirsParcourus)
        if (const int l = tvl::LigneDuDevoir(d)) siens.insert(tvl::ListeDevoirs().Lignes[size_t(l - 1)].Professeur);
    if (siens.empty()) return false;
    uint32_t professeur = 0;
    if (role == "service") {
        professeur = tvl::ListeDevoirs().Lignes[size_t(tvl::LigneDuDevoir(devoirsParcourus[0]) - 1)].Professeur;
    } else {
        // record 1 is the base's generic teacher
        tvl::ParcourirNumeros(tvl::UniteProfesseurs().Table(), [&] {
            const uint32_t n = uint32_t(tvl::StockageNumeroRecordCourant(tvl::UniteProfesseurs().Table()));
            if (n >= 2 && !siens.count(n) && !tvl::ProfesseurCourant().Historique) professeur = n;
            return professeur != 0;
        });
    }
    tvl::TTableStockage* profils = tvl::UniteAutorisationsProf().Table();
    uint32_t profil = 0;
    for (bool ok = profils && tvl::StockageAllerAuPremier(profils, 0); ok && profil == 0; ok = tvl::StockageAllerAuSuivant(profils, 0))
        if (tvl::AutorisationProfCourante().Libelle.Texte() == "Profil 2") profil = uint32_t(tvl::StockageNumeroRecordCourant(profils));
    if (professeur == 0 || profil == 0 || !tvl::StockageAllerAuRecord(tvl::UniteProfesseurs().Table(), professeur) ||
        !tvl::ModifierAutorisationProfesseur(profil))
        return false;
    std::string refus;
    if (!tvl::StockageAllerAuRecord(tvl::UniteProfesseurs().Table(), professeur) ||
        !tvl::ValiderMotDePasseInternetProfesseur(kMotDePasseProfesseurParcouru, refus))
        return false;
    professeurParcouru = professeur;
    nomProfesseurParcouru = tvl::ProfesseurCourant().Nom.Texte();
    Dire("professeur\t" + role.toStdString() + "\t" + tvl::win::ToQString(nomProfesseurParcouru).toStdString() + "\t" +
         std::to_string(professeur));
    tvl::FicheMenus()->ActualiserCommandes();
    if (QAction* enregistrer = tvl::FicheMenus()->Action("CmdEnregistrer"); enregistrer && enregistrer->isEnabled()) enregistrer->trigger();
    Oisivete();
    if (tvl::BaseModifiee()) return false;
    GarderBase();
    return true;
}

void Parcourir() {
    // the pictures of the data tab go with the walk of every command
    if (qEnvironmentVariable("TAVELIN_ESSAI_COMMANDES").isEmpty()) Images();
    const std::vector<tvl::TCommandeCoquille> commandes = tvl::RegistreCoquille().Commandes();
    // with a base first, tab by tab, then the commands of no base
    std::vector<const tvl::TCommandeCoquille*> ordre;
    for (int passe = 0; passe < 2; ++passe)
        for (int t = 0; t < tvl::kNombreOnglets; ++t)
            for (const tvl::TCommandeCoquille& c : commandes) {
                if (c.Id == "CmdQuitter" || OngletDe(c) != t) continue;
                if ((passe == 0) == (t != 0)) ordre.push_back(&c);
            }
    // TAVELIN_ESSAI_COMMANDES, a list of ids separated by commas, walks only those
    const QStringList seules = qEnvironmentVariable("TAVELIN_ESSAI_COMMANDES").split(',', Qt::SkipEmptyParts);
    for (const tvl::TCommandeCoquille* c : ordre)
        if (seules.isEmpty() || seules.contains(QString::fromStdString(c->Id))) Essayer(*c);
    // the end: the base open again, then Quit by its menu entry
    Contexte(tvl::kOngletDonnees);
    Dire("quitter");
    QAction* quitter = tvl::FicheMenus()->Action("CmdQuitter");
    if (quitter && quitter->isVisible() && quitter->isEnabled()) quitter->trigger();
    // the program ends once this walk gives its loop back
    if (tvl::vcl::Application().Terminated()) return;
    Attendre(5000);
    if (tvl::vcl::Application().Terminated()) return;
    if (const tvl::TCommandeCoquille* c = tvl::RegistreCoquille().Commande("CmdQuitter"))
        Dire(Ligne(*c, quitter && !quitter->isEnabled() ? "grisee" : "RIEN", "le programme tourne encore"));
    tvl::vcl::Application().Terminate();
}

// Once the base of the command line is open and nothing modal is left, the walk.
void Commencer(int essais) {
    Signe();
    if ((QApplication::activeModalWidget() || !tvl::BaseChargee() || tvl::OngletCourant == 0) && essais < 400) {
        // what holds the opening, said now and then
        if (essais % 100 == 99)
            Dire("attente\t" + (QApplication::activeModalWidget() ? Decrire(QApplication::activeModalWidget()) : std::string("base")));
        QTimer::singleShot(50, [essais] { Commencer(essais + 1); });
        return;
    }
    if (!tvl::BaseChargee()) {
        Dire("ECHEC la base ne s'est pas ouverte");
        tvl::vcl::Application().Terminate();
        return;
    }
    titreBase = tvl::EcranPrincipal()->windowTitle();
    Dire("pret");
    RetenirDevoirs();
    if (const QString role = qEnvironmentVariable("TAVELIN_ESSAI_PROFESSEUR"); !role.isEmpty()) {
        if (!PreparerProfesseur(role) || !EntrerEnProfesseur()) {
            Dire("ECHEC le professeur " + role.toStdString() + " ne s'est pas connecte");
            tvl::vcl::Application().Terminate();
            return;
        }
        titreBase = tvl::EcranPrincipal()->windowTitle();
    }
    // TAVELIN_ESSAI_TRAVAUX=0 leaves them out
    if (qEnvironmentVariable("TAVELIN_ESSAI_TRAVAUX") != "0") Travaux();
    fermeur = new Fermeur;
    Parcourir();
}

void Initialiser() {
    Signe();
    ChienDeGarde();
    essai_station::RepondreALaConnexion(Dire);
    if (professeurVoulu) RepondreAuxEntrees();
    // until the walk begins, what holds the start-up is said now and then
    auto* attente = new QTimer(QCoreApplication::instance());
    QObject::connect(attente, &QTimer::timeout, [attente] {
        if (!titreBase.isEmpty()) return attente->stop();
        if (QWidget* m = QApplication::activeModalWidget(); m && !EstConnexion(m)) Dire("attente\t" + Decrire(m));
    });
    attente->start(5000);
    // a command of the walk's own that does nothing: the walk must say so
    tvl::RegistreCoquille().AjouterCommande({"CmdEssaiParcoursSansEffet", "EssaiParcoursSansEffet", tvl::kMenuAide, 9999, 0, -1, 0,
                                             [](int32_t) {}, {}});
    tvl::RegistreCoquille().AjouterCreationDemarrage([] { QTimer::singleShot(0, [] { Commencer(0); }); });
}

constexpr tvl::Module kModules[] = {{"EssaiParcours", Initialiser, nullptr}};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : %s <base>\n", argv[0]);
        return 2;
    }
    cheminBase = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toStdString();
    cheminProgramme = tvl::win::ProgramPath(cheminBase).value_or(cheminBase);
    const char* connexion = std::getenv("TAVELIN_ESSAI_CONNEXION");
    utilisateur = QString::fromStdString(connexion ? std::string(connexion).substr(0, std::string(connexion).find(':')) : "x").toLower().toStdString();
    if (const char* role = std::getenv("TAVELIN_ESSAI_PROFESSEUR"); role && *role) {
        utilisateur = std::string("professeur-") + role;
        professeurVoulu = true;
    }
    GarderBase();
    return tvl::LancerTavelin(argc, argv, {kModules});
}
