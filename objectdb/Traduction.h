#pragma once
// Le dictionnaire de traduction : le texte de chaque clé de l'interface et de chaque chaîne de
// ressource, lu dans la ressource "CHAINES" du module de langue et dans les tables de chaînes de
// ressource "DRC". Une clé ou un numéro inconnus donnent le texte vide.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "objectdb/Article.h"
#include "objectdb/NotifiableLangue.h"
#include "objectdb/Table.h"

namespace tvl {

class TChaineUnicode;
class TNoeudTexteHtml;

// Cle (0), IdRessource (1), Module (2), ChaineUnicode (3), NoeudTexteHtml (4).
class TTraduction : public TArticle {
    TVL_CLASSE(TTraduction)
public:
    static constexpr int32_t kCle = 0, kIdRessource = 1, kModule = 2, kChaineUnicode = 3, kNoeudTexteHtml = 4;
    TChaineUnicode* ChaineUnicode() const;
    TNoeudTexteHtml* NoeudTexteHtml() const;
};

class TTableTraductions : public TTable {
    TVL_CLASSE(TTableTraductions)
public:
    TTableTraductions();
    // Libère les textes de chaque ligne.
    ~TTableTraductions() override;

    int32_t IndexParCle = -1;
    int32_t IndexParIdRessource = -1;

    // La ligne de la première entrée de cette clé (casse ignorée).
    bool ChercherParCle(const std::string& cle, uint32_t& ligne);
    bool ChercherParIdRessource(int32_t idRessource, ModuleHandle module, uint32_t& ligne);
    TChaineUnicode* ChaineDeLigne(uint32_t ligne) const;
    // Une entrée nouvelle ; le texte devient celui de la ligne. Faux quand la table la refuse (le
    // texte est alors libéré).
    bool Ajouter(const std::string& cle, int32_t idRessource, ModuleHandle module, TChaineUnicode* texte);
    // Donne à la ligne son numéro de ressource et son module.
    bool AffecterRessource(uint32_t ligne, int32_t idRessource, ModuleHandle module);
    uint32_t NombreEntrees();

private:
    bool Chercher(int32_t index, const std::function<void(TArticle&)>& valeurs, uint32_t& ligne);
};

class TDictionnaire : public TObjetInterfacable, public INotifiableLangue {
    TVL_CLASSE(TDictionnaire)
public:
    TDictionnaire();
    ~TDictionnaire() override;

    std::unique_ptr<IJournalTraduction> Journal;
    std::unique_ptr<TTableTraductions> Traductions;
    std::unique_ptr<TTableTraductions> TraductionsEnAttente;

    static TDictionnaire* Acquerir();
    static void Liberer();
    static void Finaliser();
    static void Verrouiller();
    static void Deverrouiller();

    // Sous le verrou ; nul pour une clé ou un couple inconnus.
    TChaineUnicode* ChercherCle(const std::string& cle);
    TChaineUnicode* ChercherRessource(int32_t idRessource, ModuleHandle module);

    void LireChaines(ModuleHandle module, TTableTraductions& table);
    void LireDRC(TTableTraductions& table, const std::string& map, ModuleHandle module, bool signalerInconnus);
    static void TexteDRC(const std::string& nom, const std::string& map, std::string& texte, size_t& position);
    void ChargerDRC(TTableTraductions& table);

    bool PreparerLangue(ModuleHandle module) override;
    void AppliquerLangue(ModuleHandle module) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    void Tracer(const std::string& ligne);
};

// Le texte de la clé dans la page de code (0 : 1252) ; vide pour une clé inconnue.
void TraduireCle(const std::string& cle, int32_t codePage, std::string& texte);
// L'appel de toutes les couches : le texte de la clé en 1252, ou la clé elle-même quand le
// dictionnaire ne la connaît pas (jamais un texte vide).
std::string TraduireCle(const std::string& cle);
void TraduireRessource(int32_t idRessource, ModuleHandle module, int32_t codePage, std::string& texte);
void TraduireRessourceUtf8(int32_t idRessource, ModuleHandle module, std::string& texte);
// Vrai quand la table des chaînes de ressource de l'exécutable et le module de langue ont tous deux
// donné leurs textes.
bool ModuleDeRessourcesCharge();
// Le texte par défaut, sans chercher la clé.
void TraduireCleParDefaut(const std::string& cle, const std::string& defaut, std::string& texte);

void InitialiserTraduction();
void FinaliserTraduction();

} // namespace tvl
