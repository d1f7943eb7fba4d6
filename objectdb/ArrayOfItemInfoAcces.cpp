#include "objectdb/ArrayOfItemInfoAcces.h"

#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementItemInfoAcces::Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b, void*, int32_t) {
    if (const int c = ComparerNoms(a.ClasseArticle ? a.ClasseArticle->nom : "", b.ClasseArticle ? b.ClasseArticle->nom : ""))
        return c;
    const auto x = static_cast<uint32_t>(a.NumeroChamp), y = static_cast<uint32_t>(b.NumeroChamp);
    return x < y ? -1 : x > y ? 1 : 0;
}

std::string TMethodesElementItemInfoAcces::Tracer(const TypeItemInfoAcces& e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("TypeItemInfoAcces",
                                 {{"ClasseArticle", e.ClasseArticle ? e.ClasseArticle->nom : ""},
                                  {"NumeroChamp", std::to_string(e.NumeroChamp)}},
                                 traceur);
}

void TMethodesElementItemInfoAcces::Ecrire(const TypeItemInfoAcces& e, IFormatter* f, ClasseRef) {
    f->EcrireChaine(e.ClasseArticle ? e.ClasseArticle->nom : "");
    f->EcrireEntier(e.NumeroChamp);
}

TypeItemInfoAcces TMethodesElementItemInfoAcces::Lire(IFormatter* f, ClasseRef) {
    TypeItemInfoAcces e;
    e.ClasseArticle = TGestionnaireNomsDeClasse::ClasseParNom(LireChaineElement(f));
    e.NumeroChamp = LireEntierElement(f);
    return e;
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfItemInfoAcces, TMethodesElementItemInfoAcces)

} // namespace tvl
