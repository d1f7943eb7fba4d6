#pragma once
// Visiteurs : une opération appliquée à chaque instance d'une collection ; Traiter rend vrai pour
// arrêter le parcours. Ce sont des temporaires, inscrits au ramasse-miettes à leur création.
#include <cstdint>
#include <string>

#include "foundation/Temporaires.h"
#include "foundation/Trace.h"

namespace tvl {

class TCustomTraiterInstance : public TObjetTemporaire {
    TVL_CLASSE(TCustomTraiterInstance)
public:
    TCustomTraiterInstance() : TObjetTemporaire(true) {}
    virtual bool Traiter(TObjet* instance);
};

class TTracerInstance : public TCustomTraiterInstance {
    TVL_CLASSE(TTracerInstance)
public:
    TTracerInstance(uint8_t option, bool formeCourte, TCustomTraceur* traceur)
        : traceur_(traceur), option_(option), formeCourte_(formeCourte) {}
    bool Traiter(TObjet* instance) override;
    const std::string& Texte() const noexcept { return texte_; }

private:
    TCustomTraceur* traceur_;
    uint8_t option_;
    std::string texte_;
    bool formeCourte_;
};

class TCompterInstances : public TCustomTraiterInstance {
    TVL_CLASSE(TCompterInstances)
public:
    bool Traiter(TObjet* instance) override;
    int32_t Nombre() const noexcept { return nombre_; }

private:
    int32_t nombre_ = 0;
};

class TSupprimerInstances : public TCustomTraiterInstance {
    TVL_CLASSE(TSupprimerInstances)
public:
    bool Traiter(TObjet* instance) override;
};

} // namespace tvl
