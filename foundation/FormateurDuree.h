#pragma once
// Formateurs de durées : texte en heures et minutes (12h05, 1 020h34) et forme de trace.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Times.h"

namespace tvl {

// Résultat d'une lecture : vide en cas de succès, sinon le message d'erreur complet.
using ResultatLectureDuree = std::optional<std::string>;

class TCustomFormateurDuree {
public:
    virtual ~TCustomFormateurDuree() = default;
    virtual void DureeEnChaine(const TypeDuree& duree, std::string& texte) const = 0;
    // Ne lève jamais : en cas d'échec la durée devient indéfinie (NaN).
    virtual ResultatLectureDuree ChaineEnDuree(std::string_view texte, TypeDuree& duree) const = 0;
};

class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
public:
    TFormateurDureeEnHeuresEtMinutes(std::string_view uniteHeures, std::string_view uniteMinutes,
                                     std::string_view separateurMilliers);
    void DureeEnChaine(const TypeDuree& duree, std::string& texte) const override;
    ResultatLectureDuree ChaineEnDuree(std::string_view texte, TypeDuree& duree) const override;

private:
    std::string UniteHeures;
    std::string UniteMinutes;
    std::string SeparateurMilliers;
    std::string CaracteresUnites;
    std::string CaracteresMilliers;
};

class TFormateurDureePourDebogage : public TCustomFormateurDuree {
public:
    void DureeEnChaine(const TypeDuree& duree, std::string& texte) const override;
    ResultatLectureDuree ChaineEnDuree(std::string_view texte, TypeDuree& duree) const override;
};

// Message d'une lecture manquée : « Impossible de convertir en durée la chaîne "…". » suivi, quand
// il y en a un, d'un blanc et du détail.
std::string MessageErreurChaineEnDuree(std::string_view texte, std::string_view detail);

} // namespace tvl
