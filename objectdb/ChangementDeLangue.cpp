#include "objectdb/ChangementDeLangue.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <memory>

#include "platform/net/HttpGet.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"

namespace tvl {

DelaisMiseAJour DelaisMiseAJourModule;

namespace {

std::unique_ptr<TListeNotifiables> gListe;
std::string gConfiguration;
bool gConfigurationLue = false;

TListeNotifiables& ListeNotifiables() {
    if (!gListe) gListe = std::make_unique<TListeNotifiables>();
    return *gListe;
}

void LibererListeNotifiablesSiVide() {
    if (gListe && gListe->EstVide()) gListe.reset();
}

// Le nom de fichier d'un chemin.
std::string NomDeFichier(const std::string& chemin) {
    const size_t s = chemin.find_last_of("/\\");
    return s == std::string::npos ? chemin : chemin.substr(s + 1);
}

} // namespace

// ---- Configuration

std::string TImplChangementDeLangue::DossierExecutable() {
    std::string d = win::ProgramFolder();
    if (d.empty() || d.back() != '/') d += '/';
    return d;
}

std::string TImplChangementDeLangue::LireConfiguration() {
    if (!gConfigurationLue) {
        gConfigurationLue = true;
        QFile f(win::ToQString(DossierExecutable() + "Config.lng"));
        if (f.exists() && f.open(QIODevice::ReadOnly)) {
            const qint64 taille = f.size();
            const QByteArray b = f.read(taille);
            if (b.size() == taille) gConfiguration.assign(b.constData(), static_cast<size_t>(b.size()));
        }
    }
    return gConfiguration;
}

void TImplChangementDeLangue::DefinirConfiguration(const std::string& contenu) {
    gConfiguration = contenu;
    gConfigurationLue = true;
}

void TImplChangementDeLangue::OublierConfiguration() {
    gConfiguration.clear();
    gConfigurationLue = false;
}

std::string TImplChangementDeLangue::InfoLocale(uint32_t locale, int32_t type) {
    // Seule la langue de l'utilisateur est connue ici.
    if (locale != 0) return {};
    const QString nom = QLocale::system().name();  // "fr_FR"
    const qsizetype tiret = nom.indexOf(QLatin1Char('_'));
    if (type == LOCALE_SISO639LANGNAME) return win::FromQString(tiret < 0 ? nom : nom.left(tiret));
    if (type == LOCALE_SISO3166CTRYNAME) return tiret < 0 ? std::string() : win::FromQString(nom.mid(tiret + 1));
    return {};
}

std::string TImplChangementDeLangue::FichierModuleSelon(const std::string& c, const std::string& langue,
                                                        const std::string& pays, const std::string& dossier) {
    if (c.empty()) return {};
    const std::string complet = langue + "-" + pays;
    size_t debut = 0;
    for (;;) {
        size_t fin = c.find("\r\n", debut);
        if (fin == std::string::npos) fin = c.size();
        const size_t egal = c.find('=', debut);
        if (egal != std::string::npos && egal < fin) {
            const std::string nom = c.substr(debut, egal - debut);
            if (nom == complet || nom == langue || nom == "Defaut") {
                const std::string valeur = c.substr(egal + 1, fin - egal - 1);
                // Une valeur vide ne nomme aucun module.
                return valeur.empty() ? std::string() : dossier + valeur;
            }
        }
        if (fin + 2 > c.size()) return {};
        debut = fin + 2;
    }
}

std::string TImplChangementDeLangue::FichierModule(uint32_t locale) {
    return FichierModuleSelon(LireConfiguration(), InfoLocale(locale, LOCALE_SISO639LANGNAME),
                              InfoLocale(locale, LOCALE_SISO3166CTRYNAME), DossierExecutable());
}

std::string TImplChangementDeLangue::CheminMiseAJourSelon(const std::string& c) {
    static const std::string kMarque = "\r\nCheminMiseAJour=";
    const size_t m = c.find(kMarque);
    if (m == std::string::npos) return {};
    const size_t debut = m + kMarque.size();
    size_t fin = c.find("\r\n", debut);
    if (fin == std::string::npos) fin = c.size();
    return c.substr(debut, fin - debut);
}

std::string TImplChangementDeLangue::CheminMiseAJour() { return CheminMiseAJourSelon(LireConfiguration()); }

bool TImplChangementDeLangue::ChargerModule(const std::string& fichier, IJournalTraduction* journal) {
    const bool r = ListeNotifiables().ChangerLangue(fichier, CheminMiseAJour(), journal);
    LibererListeNotifiablesSiVide();
    return r;
}

bool TImplChangementDeLangue::ChargerLangue(uint32_t locale, IJournalTraduction* journal) {
    const std::string f = FichierModule(locale);
    if (f.empty()) return false;
    return ChargerModule(f, journal);
}

bool TImplChangementDeLangue::Abonner(INotifiableLangue* abonne) {
    const bool r = ListeNotifiables().Ajouter(abonne);
    LibererListeNotifiablesSiVide();
    return r;
}

bool TImplChangementDeLangue::Desabonner(INotifiableLangue* abonne) {
    const bool r = ListeNotifiables().Retirer(abonne);
    LibererListeNotifiablesSiVide();
    return r;
}

bool TChangementDeLangue::ChargerLangue(uint32_t locale, IJournalTraduction* journal) {
    return TImplChangementDeLangue::ChargerLangue(locale, journal);
}
bool TChangementDeLangue::Abonner(INotifiableLangue* abonne) { return TImplChangementDeLangue::Abonner(abonne); }
bool TChangementDeLangue::Desabonner(INotifiableLangue* abonne) { return TImplChangementDeLangue::Desabonner(abonne); }

// ---- Module de ressources

TModuleDeRessources::TModuleDeRessources(const std::string& fichier, IJournalTraduction* journal)
    : Fichier(fichier), Journal(journal) {}

TModuleDeRessources::~TModuleDeRessources() {
    if (Handle != 0) win::FreeDataModule(Handle);
}

void TModuleDeRessources::Tracer(const std::string& ligne) {
    if (Journal) Journal->EcrireLigne(ligne);
}

ModuleHandle TModuleDeRessources::Charger(bool ceder) {
    if (Handle == 0) Handle = win::LoadDataModule(Fichier);
    const ModuleHandle h = Handle;
    if (ceder) Handle = 0;
    return h;
}

bool TModuleDeRessources::MettreAJour(const std::string& adresse) {
    net::HttpGetOptions options;
    options.userAgent = "Module de traduction Velmar";
    options.connectTimeoutMs = DelaisMiseAJourModule.ConnexionMs;
    options.totalTimeoutMs = DelaisMiseAJourModule.TotalMs;
    const net::HttpGetResult r = net::HttpGet(adresse + NomDeFichier(Fichier), options);
    bool ok = r.ok && r.body.compare(0, 9, "<!DOCTYPE") != 0;
    // Seul un module entier remplace le fichier ; il est écrit à côté puis renommé à sa place.
    win::ResourceList ressources;
    if (ok) ok = win::ParseModuleImage(r.body, ressources) && win::WriteModuleFile(Fichier, ressources);
    Tracer(ok ? Fichier + " a \xE9t\xE9 mise \xE0 jour" : "\xC9" "chec de la mise \xE0 jour de " + Fichier);
    return ok;
}

void TModuleDeRessources::Installer() {
    Tracer("Chargement de " + Fichier);
    for (ModuleHandle m : win::LoadedModules()) {
        const ModuleHandle actuel = win::CurrentResourceModule(m);
        if (actuel != 0 && actuel != m) win::FreeDataModule(actuel);
        win::SetResourceModule(m, Charger(true));
    }
}

// ---- Abonnés

bool TListeNotifiables::Ajouter(INotifiableLangue* abonne) {
    if (std::find(Notifiables.begin(), Notifiables.end(), abonne) != Notifiables.end()) return false;
    Notifiables.push_back(abonne);
    return true;
}

bool TListeNotifiables::Retirer(INotifiableLangue* abonne) {
    auto it = std::find(Notifiables.begin(), Notifiables.end(), abonne);
    if (it == Notifiables.end()) return false;
    Notifiables.erase(it);
    return true;
}

bool TListeNotifiables::ChangerLangue(const std::string& fichier, const std::string& adresseMiseAJour,
                                      IJournalTraduction* journal) {
    TModuleDeRessources m(fichier, journal);
    if (!adresseMiseAJour.empty()) m.MettreAJour(adresseMiseAJour);
    const ModuleHandle h = m.Charger(false);
    if (h == 0) return false;
    // Une copie : un abonné peut quitter la liste pendant qu'on le prévient.
    const std::vector<INotifiableLangue*> abonnes = Notifiables;
    for (INotifiableLangue* a : abonnes)
        if (!a->PreparerLangue(h)) return false;
    m.Installer();
    for (INotifiableLangue* a : abonnes) a->AppliquerLangue(h);
    return true;
}

void FinaliserChangementDeLangue() {
    TImplChangementDeLangue::OublierConfiguration();
    gListe.reset();
}

} // namespace tvl
