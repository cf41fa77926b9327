#include "platform/gl/gl_shaders.h"

namespace rl::gl {

const char* const kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

const char* const kSceneFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUseTexture;
uniform int uUnlit;
uniform int uFlat;
uniform int uDoubleSided;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // density, start, end
layout(location = 0) out vec4 oColor;
void main() {
    vec4 base = vColor * uColor;
    if (uUseTexture != 0) base *= texture(uTexture, vUv);
    vec3 toCamera = uCameraPosition - vWorld;
    vec3 rgb = base.rgb;
    if (uUnlit == 0) {
        vec3 n;
        if (uFlat != 0) {
            n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
            if (dot(n, toCamera) < 0.0) n = -n;
        } else {
            n = normalize(vNormal);
            if (uDoubleSided != 0 && !gl_FrontFacing) n = -n;
        }
        float diffuse = max(dot(n, -uSunDirection), 0.0);
        rgb *= uAmbient + uSunColor * diffuse;
    }
    if (uFogMode != 0) {
        float d = length(toCamera);
        float f;
        if (uFogMode == 1) f = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFogParams.x * d);
        else f = exp(-(uFogParams.x * d) * (uFogParams.x * d));
        rgb = mix(uFogColor, rgb, f);
    }
    oColor = vec4(rgb, base.a);
}
)";

// A triangle that covers the screen, at the far plane.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform vec3 uSunColor;
uniform vec3 uSunDirection;  // towards the sun
uniform vec4 uTint;
uniform float uSunSize;      // radians
uniform float uStars;
uniform float uExposure;
uniform int uFog;
uniform vec3 uFogColor;
layout(location = 0) out vec4 oColor;
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    vec3 rgb;
    if (dir.y >= 0.0) rgb = mix(uHorizonColor, uSkyColor, pow(dir.y, 0.6));
    else rgb = mix(uHorizonColor, uGroundColor, min(1.0, -dir.y * 6.0));
    float angle = acos(clamp(dot(dir, normalize(uSunDirection)), -1.0, 1.0));
    float disc = 1.0 - smoothstep(uSunSize * 0.8, uSunSize, angle);
    float glow = exp(-angle * 6.0) * 0.35;
    rgb = mix(rgb, uSunColor, clamp(disc + glow * step(0.0, dir.y + 0.05), 0.0, 1.0));
    if (uStars > 0.0 && dir.y > 0.0) {
        vec3 cell = floor(dir * 420.0);
        float h = Hash(cell);
        if (h > 1.0 - uStars * 0.01) rgb += vec3(0.7 + 0.3 * Hash(cell + 7.0)) * smoothstep(0.0, 0.15, dir.y);
    }
    if (uFog != 0) rgb = mix(uFogColor, rgb, smoothstep(-0.02, 0.3, dir.y));
    oColor = vec4(rgb * uTint.rgb * uExposure, 1.0);
}
)";

const char* const kPostVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Amplified green light, grain that moves with time, scan lines and the round edge of the tube.
const char* const kNightVisionFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uResolution;
uniform float lum;
uniform float noiseFactor;
uniform float time;
layout(location = 0) out vec4 oColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float l = dot(c, vec3(0.30, 0.59, 0.11)) * lum;
    vec2 px = floor(vUv * uResolution);
    float grain = Hash(px + vec2(fract(time * 7.31) * 531.0, fract(time * 3.17) * 97.0)) - 0.5;
    float scan = 0.9 + 0.1 * sin(vUv.y * uResolution.y * 1.4 + time * 12.0);
    l = max(l * scan + grain * noiseFactor, 0.0) + 0.04;
    vec2 d = (vUv - 0.5) * vec2(uResolution.x / uResolution.y, 1.0);
    float vignette = 1.0 - smoothstep(0.38, 0.62, length(d));
    vec3 green = vec3(0.12, 1.0, 0.18) * l + vec3(0.3, 0.5, 0.3) * max(l - 1.0, 0.0);
    oColor = vec4(green * vignette, 1.0);
}
)";

const char* const kGrayscaleFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform float amount;
layout(location = 0) out vec4 oColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float l = dot(c, vec3(0.30, 0.59, 0.11));
    oColor = vec4(mix(c, vec3(l), clamp(amount, 0.0, 1.0)), 1.0);
}
)";

const char* const kGuiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kGuiFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 oColor;
void main() { oColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace rl::gl
