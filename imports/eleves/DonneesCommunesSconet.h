#pragma once
// Staging articles of the geography file (countries, departments, towns, found by their code) and
// of the common file (the establishment's identity, the school year, teaching periods, closings).
#include "imports/eleves/ArticlesSconet.h"

namespace tvl {

TVL_ARTICLE_SCONET(TArticleDbSconetBEEGeoPaysNationalite)
TVL_ARTICLE_SCONET(TArticleDbSconetBEEGeoDepartement)
TVL_ARTICLE_SCONET(TArticleDbSconetBEEGeoCommune)
TVL_ARTICLE_SCONET(TArticleDbSconetBEECommunUAJ)
TVL_ARTICLE_SCONET(TArticleDbSconetBEECommunAnneeScolaire)
TVL_ARTICLE_SCONET(TArticleDbSconetBEECommunPeriodePedagogique)
TVL_ARTICLE_SCONET(TArticleDbSconetBEECommunCalendrierFermeture)

} // namespace tvl
