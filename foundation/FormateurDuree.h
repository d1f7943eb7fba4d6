#pragma once
// Formateurs de durées : texte en heures et minutes (12h05, 1 020h34) et forme de trace.
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/ChaineRessource.h"
#include "foundation/Erreurs.h"
#include "foundation/Times.h"

namespace tvl {

// Lecture manquée d'une durée : « Impossible de convertir en durée la chaîne "…". » suivi, quand il
// y en a un, d'un blanc et du détail.
class TErreurChaineEnDuree : public TErreur {
    TVL_CLASSE(TErreurChaineEnDuree)
public:
    explicit TErreurChaineEnDuree(TVierge v) : TErreur(v) {}
    TErreurChaineEnDuree(std::string_view texte, std::string_view detail);
    static TErreurChaineEnDuree* CreateFmt(std::string_view texte, std::string_view format,
                                           std::initializer_list<TArgumentFormat> arguments);
};

class TCustomFormateurDuree : public TObjet {
    TVL_CLASSE(TCustomFormateurDuree)
public:
    virtual void DureeEnChaine(const TypeDuree& duree, std::string& texte) const = 0;
    // nullptr en cas de succès ; sinon un TErreurChaineEnDuree temporaire (ramassé s'il n'est pas
    // gardé) et la durée devient indéfinie (NaN). Ne lève jamais.
    virtual TErreur* ChaineEnDuree(std::string_view texte, TypeDuree& duree) const = 0;
};

class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
    TVL_CLASSE(TFormateurDureeEnHeuresEtMinutes)
public:
    TFormateurDureeEnHeuresEtMinutes(std::string_view uniteHeures, std::string_view uniteMinutes,
                                     std::string_view separateurMilliers);
    void DureeEnChaine(const TypeDuree& duree, std::string& texte) const override;
    TErreur* ChaineEnDuree(std::string_view texte, TypeDuree& duree) const override;

private:
    std::string UniteHeures;
    std::string UniteMinutes;
    std::string SeparateurMilliers;
    std::string CaracteresUnites;
    std::string CaracteresMilliers;
};

class TFormateurDureePourDebogage : public TCustomFormateurDuree {
    TVL_CLASSE(TFormateurDureePourDebogage)
public:
    void DureeEnChaine(const TypeDuree& duree, std::string& texte) const override;
    TErreur* ChaineEnDuree(std::string_view texte, TypeDuree& duree) const override;
};

// Initialisation du module : la classe d'erreur se relit depuis un flux.
void InitialiserFormateurDuree();

} // namespace tvl
