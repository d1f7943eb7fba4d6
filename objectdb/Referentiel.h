#pragma once
// Le référentiel : les classes d'articles et leurs colonnes publiées, les tables vivantes et les
// colonnes de référence par classe référencée, pour trouver qui désigne un article.
#include <memory>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/TypeDBNoyau.h"

namespace tvl {

class TBase;
class TChampReference;
class TCustomFiltreArticle;
class TInfosAcces;
class TListeArticles;
class TListeChampsPublies;
class XmlElement;

class TReferentiel {
public:
    // Les colonnes publiées de la classe, faites une fois et gardées.
    static const TListeChampsPublies& ChampsPublies(ClasseRef classe);
    static TInfosAcces* InfosAccesChamp(ClasseRef classe, int32_t numero);
    static void EnregistrerTable(TCustomTable* table);
    static void DesenregistrerTable(TCustomTable* table);
    // Vrai tant que la table vit : une référence vers une table libérée n'est jamais suivie.
    static bool TableExiste(const TCustomTable* table);
    static void EnregistrerBase(TBase* base);
    static void DesenregistrerBase(TBase* base);
    static bool BaseExiste(const TBase* base);
    static void EnregistrerChampReference(TChampReference* champ);
    static void DesenregistrerChampReference(TChampReference* champ);
    // Les colonnes qui peuvent désigner un article de cette classe.
    static std::vector<TChampReference*> ChampsReferencant(ClasseRef classe);
    // Les lignes de toute base qui désignent la référence et que le filtre accepte.
    static std::unique_ptr<TListeArticles> ListeReferencants(const TypeReferenceArticle& r, TCustomFiltreArticle& filtre);
    // Chaque référence de chaque table persistante désigne une ligne vivante d'une table vivante
    // de la classe attendue ; nul quand tout est juste.
    static TErreur* Verifier();
    // L'arbre des classes d'articles qui ont une table dans la base, chacune avec ses propres colonnes.
    static void EcrireXML(XmlElement& parent, const TBase* base);
    static void Finaliser();
};

} // namespace tvl
