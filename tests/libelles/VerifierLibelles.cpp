// Starts the program as a user does (every module, then the main window, idle) and reads every
// registered command's label and every level of its menu path as the menus show them. Each is a key
// of lang/ that has a text, and the menu shows that text exactly as the key file holds it: a key
// without text, a caption written in the code instead of a key, or a character lost or replaced on
// the way to the screen fails the run.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/VerificationAuRepos.h"
#include "app/ApplicationTavelin.h"
#include "app/FicheMenus.h"
#include "controls/RegistreCoquille.h"
#include "platform/vcl/Forms.h"

namespace {

// Every key of the key files, in lower case as the dictionary finds them, with its text.
std::map<QString, QString> LireTextes() {
    std::map<QString, QString> textes;
    const QDir dossier(TVL_DOSSIER_TEXTES);
    for (const QString& nom : dossier.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        QFile f(dossier.filePath(nom));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& brute : f.readAll().split('\n')) {
            const QString ligne = QString::fromUtf8(brute).remove('\r');
            const qsizetype egal = ligne.indexOf('=');
            if (ligne.isEmpty() || ligne.startsWith('#') || egal <= 0) continue;
            QString texte;
            const QString s = ligne.mid(egal + 1);
            for (qsizetype i = 0; i < s.size(); ++i) {
                if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
                    texte += s[i + 1] == 'n' ? QChar('\n') : QChar('\\');
                    ++i;
                } else {
                    texte += s[i];
                }
            }
            textes[ligne.left(egal).toLower()] = texte;
        }
    }
    return textes;
}

bool Verifier() {
    const std::map<QString, QString> textes = LireTextes();
    std::vector<std::string> echecs;
    std::set<std::string> vus;
    // The shown caption of a key, or the failure it makes.
    // affiche: the caption shown; none for a command that stands as a separator (its entries come
    // between two markers), whose key must still have its text.
    const auto verifier = [&](const std::string& cle, const std::optional<QString>& affiche, const std::string& ou) {
        if (!vus.insert(cle + "|" + ou).second) return;
        const auto t = textes.find(QString::fromStdString(cle).toLower());
        if (cle.empty() || t == textes.end() || t->second.isEmpty()) {
            echecs.push_back(ou + " : clé sans texte « " + cle + " »");
            return;
        }
        if (affiche && *affiche != t->second)
            echecs.push_back(ou + " : « " + affiche->toStdString() + " » affiché pour « " + t->second.toStdString() +
                             " » (clé " + cle + ")");
    };
    tvl::TFicheMenus* menus = tvl::FicheMenus();
    if (!menus) {
        std::printf("ÉCHEC : pas de fiche des menus.\n");
        return false;
    }
    size_t commandes = 0;
    for (const tvl::TCommandeCoquille& c : tvl::RegistreCoquille().Commandes()) {
        ++commandes;
        QAction* a = menus->Action(c.Id);
        std::optional<QString> affiche;
        if (!a && !c.Menu.empty()) affiche = QString();  // in a menu, yet shown nowhere
        else if (a && !a->isSeparator()) affiche = a->text();
        verifier(c.Libelle, affiche, "commande " + c.Id);
        // every level of the menu path, as its menu's title
        for (size_t fin = c.Menu.find('/'), debut = 0; !c.Menu.empty(); fin = c.Menu.find('/', debut)) {
            const std::string partiel = c.Menu.substr(0, fin);
            const std::string niveau = c.Menu.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
            QMenu* m = menus->Menu(partiel);
            verifier(niveau, m ? m->title() : QString(), "menu " + partiel);
            if (fin == std::string::npos) break;
            debut = fin + 1;
        }
    }
    std::printf("%zu commandes, %zu libellés lus.\n", commandes, vus.size());
    for (const std::string& e : echecs) std::printf("ÉCHEC %s\n", e.c_str());
    std::fflush(stdout);
    return commandes > 0 && echecs.empty();
}

} // namespace

int main(int argc, char** argv) { return essai::VerifierAuRepos(argc, argv, "VerificationLibelles", Verifier); }
