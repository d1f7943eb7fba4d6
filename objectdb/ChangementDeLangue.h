#pragma once
// Le choix du module de langue selon "Config.lng", son rafraîchissement depuis l'adresse de mise à
// jour, son chargement et le changement de langue avec l'accord de chaque abonné.
#include <cstdint>
#include <string>
#include <vector>

#include "objectdb/NotifiableLangue.h"

namespace tvl {

class TChangementDeLangue {
public:
    // Locale 0 : celle de l'utilisateur. Vrai quand un module a été chargé et installé.
    static bool ChargerLangue(uint32_t locale, IJournalTraduction* journal);
    static bool Abonner(INotifiableLangue* abonne);
    static bool Desabonner(INotifiableLangue* abonne);
};

class TImplChangementDeLangue {
public:
    // Se termine par le séparateur.
    static std::string DossierExecutable();
    static std::string LireConfiguration();
    // 89 : la langue ISO 639, 90 : le pays ISO 3166.
    static std::string InfoLocale(uint32_t locale, int32_t type);
    static std::string FichierModule(uint32_t locale);
    static std::string CheminMiseAJour();
    static bool ChargerModule(const std::string& fichier, IJournalTraduction* journal);
    static bool ChargerLangue(uint32_t locale, IJournalTraduction* journal);
    static bool Abonner(INotifiableLangue* abonne);
    static bool Desabonner(INotifiableLangue* abonne);

    // Les règles de choix, sur un contenu donné.
    static std::string FichierModuleSelon(const std::string& configuration, const std::string& langue,
                                          const std::string& pays, const std::string& dossier);
    static std::string CheminMiseAJourSelon(const std::string& configuration);
    // Pour les essais : la configuration lue, comme si "Config.lng" la contenait.
    static void DefinirConfiguration(const std::string& contenu);
    static void OublierConfiguration();
};

constexpr int32_t LOCALE_SISO639LANGNAME = 89;
constexpr int32_t LOCALE_SISO3166CTRYNAME = 90;

class TModuleDeRessources {
public:
    TModuleDeRessources(const std::string& fichier, IJournalTraduction* journal);
    ~TModuleDeRessources();

    std::string Fichier;
    IJournalTraduction* Journal;
    ModuleHandle Handle = 0;

    // Charge le fichier comme données quand ce n'est pas fait ; avec ceder, l'appelant possède le
    // module rendu.
    ModuleHandle Charger(bool ceder);
    // Remplace le fichier par la copie téléchargée, seulement quand elle est complète et qu'elle est
    // un module.
    bool MettreAJour(const std::string& adresse);
    void Installer();

private:
    void Tracer(const std::string& ligne);
};

class TListeNotifiables {
public:
    std::vector<INotifiableLangue*> Notifiables;

    bool EstVide() const { return Notifiables.empty(); }
    bool Ajouter(INotifiableLangue* abonne);
    bool Retirer(INotifiableLangue* abonne);
    bool ChangerLangue(const std::string& fichier, const std::string& adresseMiseAJour, IJournalTraduction* journal);
};

// Délais du téléchargement du module, en millisecondes (réglables pour les essais).
struct DelaisMiseAJour {
    int32_t ConnexionMs = 10000;
    int32_t TotalMs = 60000;
};
extern DelaisMiseAJour DelaisMiseAJourModule;

void FinaliserChangementDeLangue();

} // namespace tvl
