#pragma once
// Modal forms created when needed and freed only at the next creation, so that a caller may still read
// a form it gave back.
#include <functional>

#include "platform/vcl/Forms.h"

namespace tvl {

// The variable that holds a form, reached through its address.
struct TVariableFiche {
    void* adresse;
    std::function<vcl::TForm*()> lire;
    std::function<void()> creer;
    std::function<void()> liberer;  // frees the form and clears the variable
};

void CreerFicheSurDemande(const TVariableFiche& variable);
bool RelacherFicheSurDemande(void* adresseVariable);
bool RetirerFicheALiberer(void* adresseVariable);
void LibererFichesEnAttente();

template <class F> TVariableFiche VariableFiche(F*& variable) {
    return {&variable, [&variable]() -> vcl::TForm* { return variable; }, [&variable] { variable = new F(); },
            [&variable] {
                delete variable;
                variable = nullptr;
            }};
}
template <class F> void CreerFicheSurDemande(F*& variable) { CreerFicheSurDemande(VariableFiche(variable)); }

} // namespace tvl
