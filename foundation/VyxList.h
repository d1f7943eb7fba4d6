#pragma once
// Liste minimale de pointeurs, positions comptées à partir de 1 ; ne possède rien.
#include <cstdint>
#include <string>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class TVyxList : public TObjet {
    TVL_CLASSE(TVyxList)
public:
    static constexpr int32_t Limite = 134217727;

    TVyxList() = default;
    ~TVyxList() override;

    int32_t Ajouter(void* element);
    void* GetElement(int32_t position) const;
    void Supprimer(int32_t position);
    int32_t GetNombre() const noexcept { return nombre_; }
    int32_t GetCapacite() const noexcept { return capacite_; }
    void SetNombre(int32_t n);
    void SetCapacite(int32_t n);
    void Vider();

    virtual void Agrandir();
    // Lève rtl::EListError avec le format rempli par la valeur.
    [[noreturn]] static void Erreur(const std::string& format, int32_t valeur);

private:
    int32_t nombre_ = 0;
    void** elements_ = nullptr;
    int32_t capacite_ = 0;
};

} // namespace tvl
