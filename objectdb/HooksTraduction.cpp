#include "objectdb/HooksTraduction.h"

#include <QFile>
#include <QSaveFile>

#include "foundation/BaseObjetsPourDonnees.h"
#include "foundation/ChaineUnicode.h"
#include "foundation/ChainesRessources.h"
#include "objectdb/ChangementDeLangue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/BaseObjetsPourPlateforme.h"
#include "platform/windows/CodePages.h"

namespace tvl {

// Le programme arrive préparé : l'aiguillage est en place dès son démarrage.
uint8_t UNatureExecutable = 1;
std::string NomFichierDRC;
bool TraductionEnCours = false;

namespace {

std::string TexteCompile(int32_t numero) {
    for (const TEntreeChaineRessource& e : ListeChainesRessources())
        if (e.Numero == numero) return e.Texte;
    return {};
}

void Installer() {
    win::BaseObjetsPlateforme.LoadResourceModule = &LoadResourceModuleModifiee;
    BaseObjetsDonnees.ChargerChaineRessource = &LoadResStringModifiee;
}

std::string TexteDuCompilateur(const TChaineRessource& r) { return r.Texte ? r.Texte : ""; }

} // namespace

std::string TableDRCDuProgramme() {
    std::string m = "/* Table des cha\xEEnes de ressource */\r\n";
    for (const TEntreeChaineRessource& e : ListeChainesRessources())
        m.append("#define ").append(e.Unite).append("_").append(e.Nom).append(" ").append(std::to_string(e.Numero)).append("\r\n");
    m += "STRINGTABLE\r\nBEGIN\r\n";
    for (const TEntreeChaineRessource& e : ListeChainesRessources()) {
        m.append("\t").append(e.Unite).append("_").append(e.Nom).append(",\t\"");
        for (const char* c = e.Texte; *c; ++c) {
            if (*c == '\r') m += "\\r";
            else if (*c == '\n') m += "\\n";
            else if (*c == '"' || *c == '\\') (m += '\\') += *c;
            else m += *c;
        }
        m += "\"\r\n";
    }
    m += "END\r\n";
    return m;
}

std::string NomDRCSelonMap(const std::string& map, bool paquet) {
    const size_t fin = map.find(paquet ? ".dpk)" : ".dpr)");
    if (fin == std::string::npos) return {};
    const size_t ouvrante = map.rfind('(', fin);
    if (ouvrante == std::string::npos) return {};
    return map.substr(ouvrante + 1, fin - ouvrante - 1) + ".DRC";
}

void InstallerHooksSiNecessaire(IJournalTraduction* journal) {
    const auto lireMap = [] {
        std::string exe = win::ModuleFileName(win::kMainInstance), map;
        const size_t point = exe.rfind('.');
        const size_t barre = exe.rfind('/');
        if (point != std::string::npos && (barre == std::string::npos || point > barre)) exe.resize(point);
        TUtilitaireFichier::LireFichier(exe + ".map", map);
        const std::string nom = NomDRCSelonMap(map, UNatureExecutable == 3);
        if (!nom.empty()) NomFichierDRC = nom;
    };
    if (UNatureExecutable == 0) {
        if (TChangementDeLangue::ChargerLangue(0, journal)) {
            lireMap();
            Installer();
            UNatureExecutable = 2;
        } else {
            UNatureExecutable = 5;
        }
    } else if (UNatureExecutable == 3) {
        lireMap();
        UNatureExecutable = 4;
    }
}

ModuleHandle LoadResourceModuleModifiee(const std::string& fichierModule) {
    TChangementDeLangue::ChargerLangue(0, nullptr);
    for (ModuleHandle m : win::LoadedModules())
        if (win::ModuleFileName(m) == fichierModule) return win::CurrentResourceModule(m);
    return 0;
}

std::string LoadResStringModifiee(const TChaineRessource& chaine) {
    // Une chaîne demandée pendant que le dictionnaire se construit ou se cherche est celle compilée.
    if (TraductionEnCours) return TexteDuCompilateur(chaine);
    TraductionEnCours = true;
    std::string texte;
    try {
        TraduireRessource(chaine.Numero, win::kMainInstance, CP_ANSI, texte);
    } catch (...) {
        TraductionEnCours = false;
        throw;
    }
    TraductionEnCours = false;
    // Une chaîne qu'aucune table ne donne garde son texte compilé plutôt que de ne rien montrer.
    return texte.empty() ? TexteDuCompilateur(chaine) : texte;
}

std::string LoadStrModifiee(int32_t numero) {
    std::string t = TexteCompile(numero);
    if (t.size() > 1023) t.resize(1023);
    return t;
}

std::string FmtLoadStrModifiee(int32_t numero, std::initializer_list<TArgumentFormat> arguments) {
    return FormaterChaine(LoadStrModifiee(numero), arguments);
}

void TUtilitaireFichier::LireFichier(const std::string& chemin, std::string& contenu) {
    contenu.clear();
    if (chemin.empty()) return;
    QFile f(win::ToQString(chemin));
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray b = f.readAll();
    if (f.error() == QFileDevice::NoError) contenu.assign(b.constData(), static_cast<size_t>(b.size()));
}

bool TUtilitaireFichier::EcrireFichier(const std::string& chemin, const std::string& contenu) {
    QSaveFile f(win::ToQString(chemin));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(contenu.data(), static_cast<qint64>(contenu.size())) != static_cast<qint64>(contenu.size())) return false;
    return f.commit();
}

void InitialiserHooksTraduction() {
    win::RegisterExecutableResource("DRC", TableDRCDuProgramme());
    if (UNatureExecutable == 1 || UNatureExecutable == 3) Installer();
}

void FinaliserHooksTraduction() {
    NomFichierDRC.clear();
    win::BaseObjetsPlateforme.LoadResourceModule = win::BaseObjetsPourPlateforme{}.LoadResourceModule;
    BaseObjetsDonnees.ChargerChaineRessource = BaseObjetsPourDonnees{}.ChargerChaineRessource;
    win::UnregisterExecutableResource("DRC");
    win::ResetResourceModules();
}

} // namespace tvl
