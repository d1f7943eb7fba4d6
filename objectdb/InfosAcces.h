#pragma once
// Informations d'accès des colonnes calculées : le chemin de références qui mène de l'article à
// l'article dont on lit la colonne, et l'évaluateur qui écoute les colonnes du chemin.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Evenements.h"
#include "objectdb/ArrayOfItemInfoAcces.h"
#include "objectdb/ListeArticles.h"

namespace tvl {

class TBase;
class TTable;
class TCustomChamp;

// Les étapes d'un chemin ; elles possèdent leurs filtres.
class TInfosAcces {
public:
    TInfosAcces() = default;
    TInfosAcces(const TInfosAcces&) = delete;
    TInfosAcces& operator=(const TInfosAcces&) = delete;
    ~TInfosAcces();
    std::vector<TypeItemInfoAcces> Items;
    // Un filtre nul devient le filtre de base ; la liste le possède.
    bool AjouterItem(ClasseRef classe, int32_t numeroChamp, std::unique_ptr<TCustomFiltreArticle> filtre = nullptr);
};

class TInfosAccesPourChamp : public TObjetAbonne {
    TVL_CLASSE(TInfosAccesPourChamp)
public:
    explicit TInfosAccesPourChamp(TInfosAcces* infos) : Infos(infos) {}
    // Se désabonne des colonnes qu'il écoute encore : un évaluateur libéré n'est jamais prévenu.
    ~TInfosAccesPourChamp() override;

    bool Modifie = false;
    TInfosAcces* Infos;
    TBase* Base = nullptr;
    std::vector<std::vector<TTable*>> TablesParEtape;

    void ConstruireTables();
    std::unique_ptr<TListeArticles> Evaluer(const TypeReferenceArticle& r);
    bool RecevoirEvenement(TObjet* emetteur, TypeEventId id, void* donnee) override;

private:
    bool construit_ = false;
    std::vector<std::pair<TTable*, TCustomChamp*>> ecoutes_;
};

} // namespace tvl
