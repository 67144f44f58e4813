#pragma once

struct Global;

// The start button of the completion page: starts the administration program when the
// assistant was started from it, else the product, from the product directory, minimised and
// active, without keeping the assistant waiting.
void startProduct(const Global &state);
